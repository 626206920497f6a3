/*
 * Each setter appends its call to Calls and stores the new state, and each draw records a
 * RecordedText snapshot of that state through Record. Font handles count up from OwnFont + 1.
 * selectFont refuses handles it never made and otherwise returns the one it replaces. deleteFont
 * only notes the handle and leaves MadeFonts as it was, so a deleted font can still be selected.
 */
#include "RecordingDeviceContext.h"

#include <utility>

void RecordingDeviceContext::setBackgroundMode(BackgroundMode mode) {
    Calls.push_back(mode == BackgroundMode::Opaque ? "SetBackgroundMode(Opaque)"
                                                   : "SetBackgroundMode(Transparent)");
    Mode = mode;
}

void RecordingDeviceContext::setBackgroundColor(QColor color) {
    // QColor::name gives the "#rrggbb" form, e.g. "#ff0000".
    Calls.push_back("SetBackgroundColor(" + color.name().toStdString() + ")");
    Background = color;
}

void RecordingDeviceContext::setTextColor(QColor color) {
    Calls.push_back("SetTextColor(" + color.name().toStdString() + ")");
    Foreground = color;
}

void RecordingDeviceContext::setCharacterExtra(int extra) {
    Calls.push_back("SetCharacterExtra(" + std::to_string(extra) + ")");
    CharacterExtra = extra;
}

FontHandle RecordingDeviceContext::makeFont(const FontRequest& request) {
    Calls.push_back("MakeFont(" + request.Face + ")");
    // A failed make is still noted in Calls but uses no handle, so the next font made gets the
    // next number.
    if (FailMakeFont) return NoFont;
    // The first font made gets handle 2, one past OwnFont.
    const FontHandle handle = NextFont++;
    MadeFonts[handle] = request;
    return handle;
}

FontHandle RecordingDeviceContext::selectFont(FontHandle font) {
    Calls.push_back("SelectFont(" + std::to_string(font) + ")");
    // An unknown handle gives NoFont and leaves Selected unchanged; OwnFont is always accepted.
    if (font != OwnFont && !MadeFonts.contains(font)) return NoFont;
    // Returns the font selected before, e.g. OwnFont on the first select.
    return std::exchange(Selected, font);
}

void RecordingDeviceContext::deleteFont(FontHandle font) {
    Calls.push_back("DeleteFont(" + std::to_string(font) + ")");
    DeletedFonts.push_back(font);
}

RecordedText RecordingDeviceContext::Record(std::string_view text) {
    RecordedText record;
    record.Text = drawnPart(text);
    record.Color = Foreground;
    record.Mode = Mode;
    record.Font = Selected;
    record.CharacterExtra = CharacterExtra;
    record.Anchor = Anchor;
    return record;
}

int RecordingDeviceContext::drawTextInRect(std::string_view text, TextRect& rect,
                                           TextFormatFlags flags) {
    RecordedText record = Record(text);
    record.Rect = rect;
    record.Flags = flags;
    Calls.push_back("DrawTextInRect(" + record.Text + ")");
    Texts.push_back(record);
    // The count after the push is the draw's number: 1 for the first text drawn.
    return int(Texts.size());
}

void RecordingDeviceContext::setTextAnchor(TextAnchor anchor) {
    Calls.push_back("SetTextAnchor");
    Anchor = anchor;
}

void RecordingDeviceContext::drawTextAt(int x, int y, std::string_view text,
                                        const std::optional<TextRect>& clip) {
    RecordedText record = Record(text);
    record.AtPoint = true;
    record.X = x;
    record.Y = y;
    record.Clip = clip;
    Calls.push_back("DrawTextAt(" + record.Text + ")");
    Texts.push_back(record);
}

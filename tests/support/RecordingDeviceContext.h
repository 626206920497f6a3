#pragma once

#include "platform/text/DeviceContext.h"

#include <map>
#include <string>
#include <vector>

// One text drawn on a RecordingDeviceContext, with the surface's state at that moment.
struct RecordedText {
    bool AtPoint = false; // drawTextAt; otherwise drawTextInRect
    std::string Text;
    TextRect Rect; // drawTextInRect: the rectangle as passed
    TextFormatFlags Flags = 0;
    int X = 0, Y = 0; // drawTextAt
    std::optional<TextRect> Clip;
    QColor Color;
    BackgroundMode Mode = BackgroundMode::Opaque;
    FontHandle Font = NoFont;
    int CharacterExtra = 0;
    TextAnchor Anchor;
};

// A text surface that draws nothing and records every call, for tests. It starts like a
// fresh surface: opaque mode, black on white, no extra spacing, its own font selected.
class RecordingDeviceContext : public DeviceContext {
public:
    static constexpr FontHandle OwnFont = 1;

    void setBackgroundMode(BackgroundMode mode) override;
    void setBackgroundColor(QColor color) override;
    void setTextColor(QColor color) override;
    void setCharacterExtra(int extra) override;
    FontHandle makeFont(const FontRequest& request) override;
    FontHandle selectFont(FontHandle font) override;
    void deleteFont(FontHandle font) override;
    // Returns the draw's number (1 for the first text drawn), so that a result can be
    // traced back to the copy it came from.
    int drawTextInRect(std::string_view text, TextRect& rect, TextFormatFlags flags) override;
    void setTextAnchor(TextAnchor anchor) override;
    void drawTextAt(int x, int y, std::string_view text,
                    const std::optional<TextRect>& clip) override;

    // Every call in order, as "Name" or "Name(argument)", e.g. "SetBackgroundMode(Opaque)",
    // "SetTextColor(#ff0000)", "MakeFont(Courier New)", "SelectFont(2)", "DrawTextInRect(12)".
    std::vector<std::string> Calls;
    std::vector<RecordedText> Texts;
    std::map<FontHandle, FontRequest> MadeFonts; // every font made, deleted or not
    std::vector<FontHandle> DeletedFonts;

    // The state now.
    BackgroundMode Mode = BackgroundMode::Opaque;
    QColor Background = Qt::white;
    QColor Foreground = Qt::black;
    int CharacterExtra = 0;
    FontHandle Selected = OwnFont;
    TextAnchor Anchor;

    // Makes makeFont fail, as a surface that cannot make the font would.
    bool FailMakeFont = false;

private:
    RecordedText Record(std::string_view text);
    FontHandle NextFont = OwnFont + 1;
};

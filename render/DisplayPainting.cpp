#include "render/DisplayPainting.h"

#include "platform/text/PainterFont.h"
#include "platform/text/PainterTextLayout.h"
#include "render/DrawEffectText.h"
#include "render/EffectTables.h"

#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int TextLeft = 5;
constexpr int TextTop = 15;
constexpr int RightMargin = 10; // the text ends 8 pixels inside the display strip's frame
constexpr int BottomMargin = 10;

constexpr int OpaqueBlanksAndShadow = 10;
constexpr int RectangleMode = -1;
constexpr int WordBreakRight = 2;
constexpr int PlainAntiAliased = 0;
constexpr int HeaviestWeight = 1000;
constexpr const char* DisplayFace = "Courier New";

// How much of a text the display can ever show. Its rectangle is at most 276 x 186 pixels and
// its font's characters 9.6 pixels wide and 18 high, so no more than 11 lines of 29 characters
// show; the bounds keep several times that. The text is right-aligned and broken between
// words: only its first lines show, and of a word wider than a line only its end.
constexpr std::size_t VisibleLines = 32;
constexpr std::size_t VisibleRun = 64; // wider than a line: a word or run of spaces this long
                                       // still takes a line of its own
constexpr std::size_t VisibleCharacters = 4096;

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

std::string visibleDisplayText(std::string_view text) {
    text = drawnPart(text);
    std::string visible;
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size() && visible.size() < VisibleCharacters;) {
        if (isLineBreak(text[i])) {
            if (++lines > VisibleLines) break;
            const std::size_t breakLength = text.substr(i, 2) == "\r\n" ? 2 : 1;
            visible += text.substr(i, breakLength);
            i += breakLength;
            continue;
        }
        // A run of spaces, or of other characters, within the line.
        const bool spaces = text[i] == ' ';
        std::size_t end = i;
        while (end < text.size() && !isLineBreak(text[end]) && (text[end] == ' ') == spaces)
            ++end;
        const std::size_t kept = std::min(end - i, VisibleRun);
        visible += text.substr(end - kept, kept);
        i = end;
    }
    return visible;
}

TextRect displayRectangle(int clientWidth, int clientHeight) {
    return {TextLeft, TextTop, clientWidth - RightMargin, clientHeight - BottomMargin};
}

TextRect displayPaintedArea(int clientWidth, int clientHeight) {
    const TextRect area = displayRectangle(clientWidth, clientHeight);
    TextRect painted = area;
    // The main copy lies in the rectangle itself; the display's effect has no rings.
    for (const CopyOffset offset : effectPlanFor(OpaqueBlanksAndShadow).ShadowCopies) {
        painted.Left = std::min(painted.Left, area.Left + offset.Dx);
        painted.Top = std::min(painted.Top, area.Top + offset.Dy);
        painted.Right = std::max(painted.Right, area.Right + offset.Dx);
        painted.Bottom = std::max(painted.Bottom, area.Bottom + offset.Dy);
    }
    return painted;
}

void paintDisplay(DeviceContext& dc, const std::string& text, int clientWidth, int clientHeight,
                  const DisplayInk& ink) {
    paintDisplayText(dc, visibleDisplayText(text), clientWidth, clientHeight, ink);
}

void paintDisplayText(DeviceContext& dc, std::string_view text, int clientWidth, int clientHeight,
                      const DisplayInk& ink) {
    const TextRect area = displayRectangle(clientWidth, clientHeight);
    drawEffectText(dc, {.Text = text,
                        .Effect = OpaqueBlanksAndShadow,
                        .X = RectangleMode,
                        .Y = -1,
                        .Left = area.Left,
                        .Top = area.Top,
                        .Right = area.Right,
                        .Bottom = area.Bottom,
                        .Red = ink.Text.red(),
                        .Green = ink.Text.green(),
                        .Blue = ink.Text.blue(),
                        .ShadowRed = ink.Edge.red(),
                        .ShadowGreen = ink.Edge.green(),
                        .ShadowBlue = ink.Edge.blue(),
                        .Alignment = WordBreakRight,
                        .FontStyle = PlainAntiAliased,
                        .Weight = HeaviestWeight,
                        .FaceName = DisplayFace});
}

std::vector<TextRect> displayCharacterBoxes(std::string_view text, int clientWidth,
                                            int clientHeight) {
    const TextRect area = displayRectangle(clientWidth, clientHeight);
    // The font drawEffectText makes of the display's parameters.
    const QFont font = painterFont(
        {.Face = DisplayFace, .Weight = HeaviestWeight, .Quality = FontQuality::AntiAliased});
    const std::string visible = visibleDisplayText(text);
    const PainterTextBlock block =
        layOutText(QString::fromLatin1(visible.data(), qsizetype(visible.size())), font,
                   area.width(), area.height(), rectangleAlignment(WordBreakRight));
    const QFontMetricsF metrics(font);
    std::vector<TextRect> boxes(text.size());
    // Each line is a piece of the text, in order: what lies between them (breaks, spaces at
    // a wrap, parts cut off) does not show.
    std::size_t at = 0;
    for (const PainterTextLine& line : block.Lines) {
        const std::string piece = line.Text.toLatin1().toStdString();
        const std::size_t found = text.find(piece, at);
        if (piece.empty() || found == std::string_view::npos) continue;
        for (qsizetype i = 0; i < line.Text.size(); ++i) {
            const qreal left = area.Left + line.X + metrics.horizontalAdvance(line.Text.left(i));
            const qreal right = left + metrics.horizontalAdvance(line.Text.at(i));
            const int top = area.Top + line.Top;
            // Rounded alike, so that neighbours share an edge and never overlap.
            boxes[found + i] = {qRound(left), top, qRound(right), top + block.LineHeight};
        }
        at = found + piece.size();
    }
    return boxes;
}

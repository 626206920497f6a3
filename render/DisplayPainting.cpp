#include "render/DisplayPainting.h"

#include "render/DrawEffectText.h"
#include "render/EffectFont.h"
#include "render/EffectTables.h"
#include "render/TextBlock.h"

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
constexpr std::string_view DisplayFace = "Courier New";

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

EffectTextParameters displayParameters(std::string_view text, int clientWidth, int clientHeight,
                                       const DisplayInk& ink) {
    const QRect area = displayRectangle(clientWidth, clientHeight);
    return {.text = text,
            .effect = OpaqueBlanksAndShadow,
            .x = RectangleMode,
            .y = -1,
            .left = area.left(),
            .top = area.top(),
            .right = area.left() + area.width(),
            .bottom = area.top() + area.height(),
            .red = ink.text.red(),
            .green = ink.text.green(),
            .blue = ink.text.blue(),
            .shadowRed = ink.edge.red(),
            .shadowGreen = ink.edge.green(),
            .shadowBlue = ink.edge.blue(),
            .alignment = WordBreakRight,
            .fontStyle = PlainAntiAliased,
            .weight = HeaviestWeight,
            .faceName = DisplayFace};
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

QRect displayRectangle(int clientWidth, int clientHeight) {
    return QRect(QPoint(TextLeft, TextTop),
                 QPoint(clientWidth - RightMargin - 1, clientHeight - BottomMargin - 1));
}

QRect displayPaintedArea(int clientWidth, int clientHeight) {
    const QRect area = displayRectangle(clientWidth, clientHeight);
    QRect painted = area;
    // The main copy lies in the rectangle itself; the display's effect has no rings.
    for (const CopyOffset offset : effectPlanFor(OpaqueBlanksAndShadow).shadowCopies)
        painted |= area.translated(offset.dx, offset.dy);
    return painted;
}

void paintDisplay(QPainter& painter, const std::string& text, int clientWidth, int clientHeight,
                  const DisplayInk& ink) {
    paintDisplayText(painter, visibleDisplayText(text), clientWidth, clientHeight, ink);
}

void paintDisplayText(QPainter& painter, std::string_view text, int clientWidth, int clientHeight,
                      const DisplayInk& ink) {
    drawEffectText(painter, displayParameters(text, clientWidth, clientHeight, ink));
}

std::vector<QRect> displayCharacterBoxes(std::string_view text, int clientWidth, int clientHeight) {
    const QRect area = displayRectangle(clientWidth, clientHeight);
    const std::string visible = visibleDisplayText(text);
    const QFont font = effectFont(displayParameters(visible, clientWidth, clientHeight, {}));
    const TextBlock block =
        layOutText(QString::fromLatin1(visible.data(), qsizetype(visible.size())), font,
                   area.size(), rectangleAlignment(WordBreakRight));
    const QFontMetricsF metrics(font);
    std::vector<QRect> boxes(text.size());
    // Each line is a piece of the text, in order: what lies between them (breaks, spaces at
    // a wrap, parts cut off) does not show.
    std::size_t at = 0;
    for (const TextLine& line : block.lines) {
        const std::string piece = line.text.toLatin1().toStdString();
        const std::size_t found = text.find(piece, at);
        if (piece.empty() || found == std::string_view::npos) continue;
        for (qsizetype i = 0; i < line.text.size(); ++i) {
            const qreal left = area.left() + line.x + metrics.horizontalAdvance(line.text.left(i));
            const qreal right = left + metrics.horizontalAdvance(line.text.at(i));
            // Rounded alike, so that neighbours share an edge and never overlap.
            boxes[found + i] = QRect(qRound(left), area.top() + line.top,
                                     qRound(right) - qRound(left), block.lineHeight);
        }
        at = found + piece.size();
    }
    return boxes;
}

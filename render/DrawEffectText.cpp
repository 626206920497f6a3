#include "render/DrawEffectText.h"

#include "render/EffectFont.h"
#include "render/EffectTables.h"
#include "render/TextBlock.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <cstdint>
#include <functional>
#include <optional>

namespace {

constexpr QRect DefaultRectangle(0, 0, 300, 300);

// A colour as three integers of which only the low 8 bits count. 64 bits hold any
// difference or step of 32-bit components without overflow.
struct Rgb {
    std::int64_t red, green, blue;
};

QColor colourOf(const Rgb& colour) {
    return QColor(int(colour.red & 255), int(colour.green & 255), int(colour.blue & 255));
}

// The running colour of the stepped copies: it starts at the main colour and moves by one
// step, (main - shadow) / (depth + 1) truncated, before each ring.
class SteppedColour {
public:
    SteppedColour(const Rgb& main, const Rgb& shadow, int depth) : running(main) {
        const std::int64_t rings = std::int64_t(depth) + 1;
        step = {(main.red - shadow.red) / rings, (main.green - shadow.green) / rings,
                (main.blue - shadow.blue) / rings};
    }

    QColor next() {
        // Wrapping each sum to 32 bits keeps its low 8 bits and keeps it bounded.
        auto add = [](std::int64_t value, std::int64_t by) {
            return std::int64_t(std::int32_t(std::uint32_t(value + by)));
        };
        running = {add(running.red, step.red), add(running.green, step.green),
                   add(running.blue, step.blue)};
        return colourOf(running);
    }

private:
    Rgb running;
    Rgb step;
};

// Coordinates move as 32-bit values do, wrapping rather than overflowing.
int shifted(int value, int by) {
    return std::int32_t(std::uint32_t(value) + std::uint32_t(by));
}

// The rectangle from its edges; right and bottom lie just outside it.
QRect rectangleOf(int left, int top, int right, int bottom) {
    auto distance = [](int from, int to) {
        return std::int32_t(std::uint32_t(to) - std::uint32_t(from));
    };
    return QRect(left, top, distance(left, right), distance(top, bottom));
}

QRect movedBy(const QRect& rect, CopyOffset offset) {
    return QRect(shifted(rect.x(), offset.dx), shifted(rect.y(), offset.dy), rect.width(),
                 rect.height());
}

// Draws one copy moved by the offset in the colour, opaque or not, and returns the text's
// height in its rectangle (0 at a point).
using CopyDrawer = std::function<int(CopyOffset, const QColor&, bool opaque)>;

// Runs an effect's copies; returns the report of the last main or stepped copy, 0 if none.
int runEffect(const EffectPlan& plan, int depth, const Rgb& main, const Rgb& shadow,
              const CopyDrawer& drawCopy, const CopyDrawer& drawBlanks) {
    int result = 0;
    const QColor shadowColour = colourOf(shadow);
    for (const CopyOffset offset : plan.shadowCopies) {
        if (plan.opaqueBlanks) drawBlanks(offset, shadowColour, true);
        drawCopy(offset, shadowColour, plan.opaqueBlanks);
    }
    if (!plan.ringCopies.empty() && depth >= 0) {
        SteppedColour colour(main, shadow, depth);
        for (int ring = depth; ring >= 0; --ring) {
            const QColor ringColour = colour.next();
            for (const CopyOffset offset : plan.ringCopies)
                result = drawCopy({offset.dx * ring, offset.dy * ring}, ringColour, false);
        }
    }
    if (plan.mainCopy) result = drawCopy({}, colourOf(main), false);
    return result;
}

// Saves the painter, clips it, turns it counter-clockwise about pivot and sets its font
// and pen; the caller restores it.
void beginCopy(QPainter& painter, const std::optional<QRect>& clip, QPointF pivot, int tenths,
               const QFont& font, const QColor& colour) {
    painter.save();
    if (clip)
        painter.setClipRect(*clip, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    if (tenths != 0) {
        painter.translate(pivot);
        painter.rotate(-tenths / 10.0); // counter-clockwise on a y-down surface
        painter.translate(-pivot);
    }
    painter.setFont(font);
    painter.setPen(colour);
}

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The font the text is drawn in, with the painter's letter spacing.
QFont drawingFont(const QPainter& painter, const EffectTextParameters& parameters) {
    if (parameters.fontStyle < 0) return painter.font();
    QFont font = effectFont(parameters);
    const QFont& spaced = painter.font();
    if (spaced.letterSpacingType() == QFont::AbsoluteSpacing && spaced.letterSpacing() != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, spaced.letterSpacing());
    return font;
}

// The colours of an effect's copies.
struct EffectColours {
    Rgb main;
    Rgb shadow;
};

int drawInRectangle(QPainter& painter, const EffectTextParameters& parameters,
                    const EffectPlan& plan, const EffectColours& colours, const QFont& font,
                    int tenths, const QString& text) {
    const QRect rectangle = parameters.left < 0 ? DefaultRectangle
                                                : rectangleOf(parameters.left, parameters.top,
                                                              parameters.right, parameters.bottom);
    const TextLayoutOptions options = rectangleAlignment(parameters.alignment);
    const TextBlock block = layOutText(text, font, rectangle.size(), options);
    if (plan.measureOnly) return block.height;

    auto drawing = [&](const TextBlock& what) {
        return [&painter, &rectangle, &what, &font, &options,
                tenths](CopyOffset offset, const QColor& colour, bool opaque) {
            const QRect moved = movedBy(rectangle, offset);
            const bool clipped = !(options.flags & Qt::TextDontClip);
            beginCopy(painter, clipped ? std::optional(moved) : std::nullopt, moved.topLeft(),
                      tenths, font, colour);
            drawTextBlock(painter, what, moved.topLeft(), opaque);
            painter.restore();
            return what.height;
        };
    };
    if (!plan.opaqueBlanks)
        return runEffect(plan, parameters.depth, colours.main, colours.shadow, drawing(block), {});
    const TextBlock blanks = layOutText(latin1(OpaqueBlanks), font, rectangle.size(), options);
    return runEffect(plan, parameters.depth, colours.main, colours.shadow, drawing(block),
                     drawing(blanks));
}

} // namespace

int drawEffectText(QPainter& painter, const EffectTextParameters& parameters) {
    const QString text = latin1(drawnPart(parameters.text));
    const EffectPlan plan = effectPlanFor(parameters.effect);
    const EffectColours colours{
        {parameters.red, parameters.green, parameters.blue},
        {parameters.shadowRed, parameters.shadowGreen, parameters.shadowBlue}};

    if (parameters.charExtra != 0) {
        QFont spaced = painter.font();
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, parameters.charExtra);
        painter.setFont(spaced);
    }
    const QFont font = drawingFont(painter, parameters);
    const int tenths = parameters.fontStyle < 0 ? 0 : tenthsOfDegree(parameters.angle);

    if (parameters.x == -1)
        return drawInRectangle(painter, parameters, plan, colours, font, tenths, text);
    if (plan.rectangleOnly) return 0;

    const Qt::Alignment anchor = pointAlignment(parameters.alignment);
    const std::optional<QRect> clip =
        parameters.left >= 0 ? std::optional(rectangleOf(parameters.left, parameters.top,
                                                         parameters.right, parameters.bottom))
                             : std::nullopt;
    const QFontMetrics cell(font);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    auto drawAt = [&](CopyOffset offset, const QColor& colour, bool) {
        const int x = shifted(parameters.x, offset.dx);
        const int y = shifted(parameters.y, offset.dy);
        qreal left = x;
        if (anchor & Qt::AlignHCenter)
            left -= width / 2;
        else if (anchor & Qt::AlignRight)
            left -= width;
        int baseline = y;
        if (anchor & Qt::AlignTop)
            baseline += cell.ascent();
        else if (anchor & Qt::AlignBottom)
            baseline -= cell.descent();
        beginCopy(painter, clip, QPointF(x, y), tenths, font, colour);
        painter.drawText(QPointF(left, baseline), text);
        painter.restore();
        return 0;
    };
    runEffect(plan, parameters.depth, colours.main, colours.shadow, drawAt, drawAt);
    return 0;
}

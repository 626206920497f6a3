/*
 * Implements DeviceContext on a given QPainter. Fonts live in a map from handle to a QFont and its
 * escapement, seeded with the painter's font under OwnFont. Colours, mode, spacing and anchor are
 * held as fields and applied only while drawing: beginDrawing saves the painter and sets clip,
 * rotation, font and pen, and each drawing method restores it, leaving the painter as it found it.
 */
#include "platform/text/PainterDeviceContext.h"

#include "platform/text/PainterFont.h"
#include "platform/text/PainterTextLayout.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

namespace {

// Everything from the first NUL on is dropped before the Latin-1 conversion.
QString toQString(std::string_view text) {
    text = drawnPart(text);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QRect toQRect(const TextRect& rect) {
    return QRect(rect.Left, rect.Top, rect.width(), rect.height());
}

} // namespace

PainterDeviceContext::PainterDeviceContext(QPainter& painter, QColor background)
    : Painter(painter), Background(background), Foreground(painter.pen().color()) {
    // OwnFont carries no escapement, and deleteFont never removes it.
    Fonts[OwnFont] = {painter.font(), 0};
}

FontHandle PainterDeviceContext::makeFont(const FontRequest& request) {
    // Handles come from a counter that only grows, so a deleted handle is not handed out again.
    const FontHandle handle = NextFont++;
    Fonts[handle] = {painterFont(request), request.Escapement};
    return handle;
}

FontHandle PainterDeviceContext::selectFont(FontHandle font) {
    if (!Fonts.contains(font)) return NoFont;
    // The previous selection is returned so the caller can select it again.
    return std::exchange(Selected, font);
}

void PainterDeviceContext::deleteFont(FontHandle font) {
    // Keeping the selected font means the Fonts.at(Selected) lookups in drawingFont and
    // beginDrawing keep finding an entry.
    if (font != OwnFont && font != Selected) Fonts.erase(font);
}

QFont PainterDeviceContext::drawingFont() const {
    QFont font = Fonts.at(Selected).Font;
    // Spacing goes on a copy: CharacterExtra 2 adds 2 pixels after each character, leaving the
    // stored font unchanged.
    if (CharacterExtra != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, CharacterExtra);
    return font;
}

// Saves the painter, clips it and turns it by the font's escapement about pivot.
void PainterDeviceContext::beginDrawing(const std::optional<TextRect>& clip, QPointF pivot) {
    Painter.save();
    // The clip is set before the rotation, so it stays in unrotated coordinates, and it intersects
    // any clip already set.
    if (clip)
        Painter.setClipRect(toQRect(*clip),
                            Painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    if (const int escapement = Fonts.at(Selected).Escapement; escapement != 0) {
        Painter.translate(pivot);
        // Escapement 450 turns the text 45 degrees about pivot, which stays fixed.
        Painter.rotate(-escapement / 10.0); // counter-clockwise on a y-down surface
        Painter.translate(-pivot);
    }
    Painter.setFont(drawingFont());
    Painter.setPen(Foreground);
}

int PainterDeviceContext::drawTextInRect(std::string_view text, TextRect& rect,
                                         TextFormatFlags flags) {
    const QFont font = drawingFont();
    const PainterTextBlock block =
        layOutText(toQString(text), font, rect.width(), rect.height(), flags);
    if (flags & TextMeasureOnly) {
        // WidestLine is fractional and rounded up: 40.2 gives Right = Left + 41.
        rect.Right = rect.Left + qCeil(block.WidestLine);
        rect.Bottom = rect.Top + block.Height;
        return block.Height;
    }

    beginDrawing((flags & TextNoClip) ? std::nullopt : std::optional(rect),
                 QPointF(rect.Left, rect.Top));
    const QFontMetricsF metrics(font);
    for (const PainterTextLine& line : block.Lines) {
        const QPointF origin(rect.Left + line.X, rect.Top + line.Top);
        // Opaque fills only each line's width by the line height, not the whole rectangle.
        if (Mode == BackgroundMode::Opaque)
            Painter.fillRect(QRectF(origin, QSizeF(line.Width, block.LineHeight)).toAlignedRect(),
                             Background);
        const QPointF baseline = origin + QPointF(0, block.Ascent);
        Painter.drawText(baseline, line.Text);
        // Each marked character gets its own bar: x is the width of the text before it, and the
        // bar is at least one pixel thick.
        for (qsizetype i = 0; i < line.Text.size(); ++i) {
            if (!line.Underlined[i]) continue;
            const qreal x = metrics.horizontalAdvance(line.Text.left(i));
            Painter.fillRect(QRectF(baseline.x() + x, baseline.y() + metrics.underlinePos(),
                                    metrics.horizontalAdvance(line.Text.at(i)),
                                    qMax<qreal>(1, metrics.lineWidth())),
                             Foreground);
        }
    }
    Painter.restore();
    return block.Height;
}

void PainterDeviceContext::drawTextAt(int x, int y, std::string_view text,
                                      const std::optional<TextRect>& clip) {
    const QString line = toQString(text);
    const QFont font = drawingFont();
    const QFontMetrics cell(font);
    const qreal width = QFontMetricsF(font).horizontalAdvance(line);

    qreal left = x;
    // A centre anchor at x = 100 with a 40-pixel text starts drawing at 80.
    if (Anchor.Horizontal == AnchorX::Center)
        left -= width / 2;
    else if (Anchor.Horizontal == AnchorX::Right)
        left -= width;
    int baseline = y;
    // A baseline anchor keeps y; Top moves down by the ascent, Bottom up by the descent.
    if (Anchor.Vertical == AnchorY::Top)
        baseline += cell.ascent();
    else if (Anchor.Vertical == AnchorY::Bottom)
        baseline -= cell.descent();

    // The anchor point is the pivot, so escapement turns the text about where it was placed.
    beginDrawing(clip, QPointF(x, y));
    if (Mode == BackgroundMode::Opaque)
        Painter.fillRect(
            QRectF(left, baseline - cell.ascent(), width, cell.height()).toAlignedRect(),
            Background);
    Painter.drawText(QPointF(left, baseline), line);
    Painter.restore();
}

/*
 * Fills the control with the brush colour and outlines it unless the pen is clear.
 */
#include "platform/widgets/Shape.h"

#include <QPainter>

void TShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ColorToQColor(BrushColor));
    if (PenStyle == TPenStyle::psClear) return;
    painter.setPen(ColorToQColor(PenColor));
    // Shrunk by one so the right and bottom lines stay inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

/*
 * Paints a one-pixel sunken frame: shadow colour on the top and left edges, highlight colour on
 * the bottom and right.
 */
#include "platform/Bevel.h"

#include "platform/Colors.h"

#include <QPainter>

void TBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(ColorToQColor(clBtnShadow));
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(ColorToQColor(clBtnHighlight));
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
}

#include "ui/SunkenFrame.h"

#include <QPainter>

SunkenFrame::SunkenFrame(QWidget* window) : QWidget(window) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

// The edges are filled one pixel wide rather than stroked: a stroke of one pixel straddles
// the pixel's centre and, at two device pixels per pixel, would cover half of the pixel
// outside and half of the one inside.
void SunkenFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    const QColor shadow = palette().color(QPalette::Active, QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Active, QPalette::Light);
    painter.fillRect(QRect(0, 0, width(), 1), shadow);
    painter.fillRect(QRect(0, 0, 1, height()), shadow);
    painter.fillRect(QRect(0, bottom, width(), 1), highlight);
    painter.fillRect(QRect(right, 0, 1, height()), highlight);
}

#include "dialogs/ArrowLine.h"

#include "runtime/Dispatch.h"

#include <QPainter>

ArrowLine::ArrowLine(QWidget* window, Qt::Orientation orientation)
    : QWidget(window), direction(orientation) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

// Of an even breadth, the middle is the pixel before the centre.
QRect ArrowLine::stroke() const {
    if (direction == Qt::Horizontal) return QRect(0, (height() - 1) / 2, width(), 1);
    return QRect((width() - 1) / 2, 0, 1, height());
}

void ArrowLine::paintEvent(QPaintEvent*) {
    dispatchPainting(*this, [this] {
        QPainter painter(this);
        // Whole pixels: on a screen of two device pixels per pixel the line is two wide.
        painter.fillRect(stroke(), Qt::black);
    });
}

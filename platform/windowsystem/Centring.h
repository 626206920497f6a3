#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QWidget;

// Where a window frame of this size goes to be centred in the available area of a screen (the
// screen less its panels). A frame larger than the area keeps its top-left corner, and so its
// title bar, inside it.
QPointF centredFrameTopLeft(const QRectF& available, const QSizeF& frame);

// Centres a top-level window that is about to be shown for the first time on the primary
// screen, by its frame where the window manager tells the frame's size beforehand, else by
// what the window system knows of it.
void centreOnScreen(QWidget& window);

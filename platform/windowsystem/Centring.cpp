/*
 * Places a window so that its frame, not just its client area, is centred in the primary screen's
 * available area; an oversized frame is clamped so its top-left stays on screen.
 */
#include "platform/windowsystem/Centring.h"

#include "platform/windowsystem/FrameExtents.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QPointF centredFrameTopLeft(const QRectF& available, const QSizeF& frame) {
    const QPointF centred =
        available.topLeft() +
        QPointF(available.width() - frame.width(), available.height() - frame.height()) / 2;
    // Example: with an area of 1920x1040 at the origin, an 800x600 frame goes to (560, 220); a
    // frame 2000 wide gives x = -40, which is clamped to 0.
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect client = window.geometry();
    const QRect known = window.frameGeometry();
    // At a scale factor the frame's widths may be fractions of the window's pixels: the
    // window's place is rounded only at the end.
    const QMarginsF frame = requestFrameExtents(window).value_or(
        QMarginsF(client.left() - known.left(), client.top() - known.top(),
                  known.right() - client.right(), known.bottom() - client.bottom()));
    const QPointF frameTopLeft =
        centredFrameTopLeft(screen->availableGeometry(), QRectF(client).marginsAdded(frame).size());
    // The client goes one frame margin right and down from the frame's corner, and only then is
    // rounded to whole pixels.
    window.setGeometry(
        QRect((frameTopLeft + QPointF(frame.left(), frame.top())).toPoint(), client.size()));
}

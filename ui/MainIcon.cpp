/*
 * Draws the window icon with QPainter on a transparent image, measuring everything in sixteenths
 * of the side so one drawing fits any size. mainIcon gathers four such images into a single QIcon.
 */
#include "ui/MainIcon.h"

#include <QPainter>
#include <QPainterPath>

QImage paintMainIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 32 pixels a unit is 2, so the body is 26 by 30 pixels from (3, 1).
    const qreal unit = size / 16.0;

    // Body: a rounded slate case.
    const QRectF body(1.5 * unit, 0.5 * unit, 13 * unit, 15 * unit);
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(body, 1.6 * unit, 1.6 * unit);
    painter.fillPath(bodyPath, QColor(62, 72, 92));
    // The outline is at least 1 pixel wide, because at 16 pixels half a unit is only 0.5.
    painter.setPen(QPen(QColor(30, 36, 48), qMax(1.0, 0.5 * unit)));
    painter.drawPath(bodyPath);

    // Display strip, pale like the window's own.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 228, 196));
    painter.drawRect(QRectF(3 * unit, 2 * unit, 10 * unit, 3.5 * unit));

    // Keypad: three rows of three keys, the last column in the operators' red.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.setBrush(column == 2 ? QColor(196, 64, 56) : QColor(236, 236, 232));
            painter.drawRect(
                QRectF((3 + column * 3.5) * unit, (7 + row * 2.8) * unit, 2.6 * unit, 2 * unit));
        }
    }
    return image;
}

QIcon mainIcon() {
    QIcon icon;
    // Each size is painted separately, not scaled from one image.
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(paintMainIcon(size)));
    return icon;
}

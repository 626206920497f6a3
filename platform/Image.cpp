/*
 * Setting the picture or the centring schedules a repaint; painting draws the picture at
 * PictureOrigin.
 */
#include "platform/Image.h"

#include <QPainter>

void TImage::SetPicture(const QPixmap& picture) {
    Image = picture;
    update();
}

void TImage::LoadPicture(const std::string& resource) {
    SetPicture(QPixmap(QString::fromStdString(resource)));
}

void TImage::SetCenter(bool on) {
    Centred = on;
    update();
}

QPoint TImage::PictureOrigin() const {
    if (!Centred) return QPoint(0, 0);
    // A 100-pixel-wide control with a 60-pixel picture gives x = 20; a wider picture gives a
    // negative offset and is cropped on both sides.
    return QPoint((width() - Image.width()) / 2, (height() - Image.height()) / 2);
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(PictureOrigin(), Image);
}

/*
 * Draws a TImage that either holds a pixmap it was given or names a resource kept in Pending until
 * Picture() first needs it. Picture() loads the @2x file when the device pixel ratio is above 1
 * and that file exists. PictureOrigin() puts the picture at the corner or centres it, and
 * paintEvent draws it there.
 */
#include "platform/widgets/Image.h"

#include <QFile>
#include <QPainter>

#include <utility>

namespace {

// The resource's double-resolution version where the screen has use for one and there is one.
QString PictureFor(const QString& resource, qreal ratio) {
    if (ratio <= 1.0) return resource;
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return resource;
    const QString doubled = resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
    return QFile::exists(doubled) ? doubled : resource;
}

} // namespace

void TImage::SetPicture(const QPixmap& picture) {
    Pending.clear();
    Image = picture;
    update();
}

void TImage::LoadPicture(const std::string& resource) {
    Image = QPixmap();
    Pending = resource;
    update();
}

const QPixmap& TImage::Picture() const {
    if (!Pending.empty()) {
        // std::exchange empties Pending before the read, so a resource is loaded once even when
        // the load fails.
        const QString resource = QString::fromStdString(std::exchange(Pending, {}));
        Image = QPixmap(PictureFor(resource, devicePixelRatioF()));
    }
    return Image;
}

void TImage::SetCenter(bool on) {
    Centred = on;
    update();
}

QPoint TImage::PictureOrigin() const {
    if (!Centred) return QPoint(0, 0);
    const QSize size = Picture().deviceIndependentSize().toSize();
    return QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(PictureOrigin(), Picture());
}

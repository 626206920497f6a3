/*
 * Paints the banner at a given device pixel ratio: a navy-to-teal diagonal gradient, translucent
 * white ellipses toward the right, a gold emblem, a white wordmark with a dark offset shadow, a
 * gold rule and a tagline. All drawing uses logical coordinates of the 478 by 128 banner. The
 * device pixel ratio set on the image turns these into ratio times as many device pixels.
 */
#include "Banner.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

constexpr int Width = 478;
constexpr int Height = 128;

const QColor Navy(14, 38, 78);
const QColor Teal(22, 108, 134);
const QColor Gold(236, 190, 84);
const QColor DeepGold(176, 118, 30);

// The family's emblem: a gold disc with a navy crescent open to the right, around a gold
// diamond.
void paintEmblem(QPainter& painter, QPointF centre, qreal radius) {
    // The gradient's centre sits a third of the radius up and left of the disc's centre, so the
    // highlight falls top-left; its radius of 1.4 times the disc's reaches past the far edge to
    // DeepGold.
    QRadialGradient shine(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shine.setColorAt(0, QColor(255, 228, 150));
    shine.setColorAt(0.6, Gold);
    shine.setColorAt(1, DeepGold);
    painter.setPen(QPen(QColor(90, 60, 10), 2));
    painter.setBrush(shine);
    painter.drawEllipse(centre, radius, radius);

    QPen crescent(Navy, radius * 0.22);
    crescent.setCapStyle(Qt::RoundCap);
    painter.setPen(crescent);
    painter.setBrush(Qt::NoBrush);
    const qreal arc = radius * 0.62;
    // Qt angles are in sixteenths of a degree: the arc starts at 45 degrees and sweeps 270
    // counter-clockwise, leaving the gap from -45 to 45, on the right.
    painter.drawArc(QRectF(centre.x() - arc, centre.y() - arc, 2 * arc, 2 * arc), 45 * 16,
                    270 * 16);

    QPainterPath diamond;
    const qreal d = radius * 0.2;
    diamond.moveTo(centre + QPointF(0, -d));
    diamond.lineTo(centre + QPointF(d, 0));
    diamond.lineTo(centre + QPointF(0, d));
    diamond.lineTo(centre + QPointF(-d, 0));
    diamond.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Navy);
    painter.drawPath(diamond);
}

} // namespace

QImage paintBanner(int ratio) {
    // At ratio 2 the image is 956 by 256 device pixels while the painter still works in 478 by 128
    // logical ones.
    QImage banner(Width * ratio, Height * ratio, QImage::Format_RGB32);
    banner.setDevicePixelRatio(ratio);
    QPainter painter(&banner);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, Width, Height);
    sky.setColorAt(0, Navy);
    sky.setColorAt(1, Teal);
    painter.fillRect(QRect(0, 0, Width, Height), sky);

    // Soft swells of light across the right half.
    painter.setPen(Qt::NoPen);
    // Each ellipse is smaller, further right and more opaque. For i from 0 to 3, centres run from
    // (300, 150) to (420, 126), radii from 190 by 70 to 100 by 46, and alpha from 14 to 26, so the
    // overlaps brighten.
    for (int i = 0; i < 4; ++i) {
        painter.setBrush(QColor(255, 255, 255, 14 + 4 * i));
        painter.drawEllipse(QPointF(300 + 40 * i, 150 - 8 * i), 190 - 30 * i, 70 - 8 * i);
    }

    // Centred at (66, 64) with radius 44, the disc spans x 22 to 110, clear of the wordmark that
    // starts at 130.
    paintEmblem(painter, QPointF(66, 64), 44);

    QFont wordmark("DejaVu Sans");
    wordmark.setPixelSize(52);
    wordmark.setBold(true);
    wordmark.setLetterSpacing(QFont::AbsoluteSpacing, 5);
    painter.setFont(wordmark);
    // The shadow is the same text 3 pixels right and down in translucent black, drawn before the
    // white so it stays behind.
    painter.setPen(QColor(0, 0, 0, 110));
    painter.drawText(QPointF(133, 75), "CORVANE");
    painter.setPen(Qt::white);
    painter.drawText(QPointF(130, 72), "CORVANE");

    painter.setPen(QPen(Gold, 2));
    painter.drawLine(QPointF(132, 86), QPointF(462, 86));

    QFont tagline("DejaVu Sans");
    tagline.setPixelSize(15);
    tagline.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    painter.setFont(tagline);
    painter.setPen(QColor(196, 228, 236));
    painter.drawText(QPointF(134, 108), "Desktop tools by Tormel Software");
    return banner;
}

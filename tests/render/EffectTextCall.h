#pragma once

#include "render/DrawEffectText.h"

#include <QImage>
#include <QPainter>

// drawEffectText's parameters with the values most tests share: plain black text with a
// white shadow, left-aligned and word-wrapped in (10, 20, 110, 70), in the painter's font.
struct EffectTextCall : EffectTextParameters {
    EffectTextCall() {
        text = "12";
        left = 10, top = 20, right = 110, bottom = 70;
        shadowRed = 255, shadowGreen = 255, shadowBlue = 255;
        alignment = 1;
        faceName = "Arial";
    }
};

// The paper the tests draw on, and the painter's background that opaque blanks wipe it with.
inline const QColor Paper(230, 230, 230);
inline const QColor Background(180, 200, 220);

struct Drawing {
    QImage image;
    int result = 0;
};

// What a call draws on fresh paper, and what it returns.
inline Drawing drawOnPaper(const EffectTextParameters& call, QSize size = {140, 100}) {
    Drawing drawn{QImage(size, QImage::Format_RGB32)};
    drawn.image.fill(Paper);
    QPainter painter(&drawn.image);
    painter.setBackground(Background);
    drawn.result = drawEffectText(painter, call);
    return drawn;
}

inline QImage blankPaper(QSize size = {140, 100}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Paper);
    return image;
}

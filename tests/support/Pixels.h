#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QStyle>

// Pixels that a test looks for on a rendered image.
struct PixelCount {
    QRect bounds; // the smallest rectangle holding all of them; empty when there are none
    int count = 0;
};

template <typename Predicate> PixelCount findPixels(const QImage& image, Predicate matches) {
    PixelCount found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (matches(image.pixelColor(x, y))) {
                found.bounds |= QRect(x, y, 1, 1);
                ++found.count;
            }
    return found;
}

inline PixelCount darkPixels(const QImage& image) {
    return findPixels(image, [](QColor color) { return color.lightness() < 100; });
}

// Lighter than the light grey of the paper and the button colour.
inline PixelCount whitePixels(const QImage& image) {
    return findPixels(image, [](QColor color) { return color.lightness() >= 250; });
}

inline PixelCount pixelsOf(const QImage& image, QColor wanted) {
    return findPixels(image, [&](QColor color) { return color == wanted; });
}

// Where a label draws its picture: the picture's top-left corner in the label, placed as its
// alignment says.
inline QPoint pictureOrigin(const QLabel& label) {
    return QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                               label.pixmap().deviceIndependentSize().toSize(),
                               label.contentsRect())
        .topLeft();
}

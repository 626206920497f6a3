#include "widgets/Colors.h"

#include <QApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// WCAG 2's sRGB transfer function, for each 8-bit value: keys work out their captions' colours
// as they first paint.
double linearChannel(int value) {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            const double channel = double(i) / 255.0;
            table[i] =
                channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return linear[std::size_t(value & 255)];
}

// The least contrast of the colour against any of the faces.
double leastContrast(const QColor& color, std::span<const QColor> faces) {
    double least = std::numeric_limits<double>::infinity();
    for (const QColor& face : faces)
        least = std::min(least, contrastRatio(color, face));
    return least;
}

// The colour of that hue and saturation at a lightness (0 to 1), as 8 bits a channel: what the
// screen gets, so that what is judged is what is drawn.
QColor atLightness(const QColor& color, double lightness) {
    const QColor hsl = color.toHsl();
    return QColor(QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), float(lightness)).rgb());
}

// Enough halvings of the lightness range to find every 8-bit colour on the way.
constexpr int LightnessSteps = 16;

} // namespace

QColor toQColor(const LayoutColor& color) {
    if (const auto* role = std::get_if<QPalette::ColorRole>(&color))
        return QApplication::palette().color(QPalette::Active, *role);
    return std::get<QColor>(color);
}

double relativeLuminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * linearChannel(rgb.red()) + 0.7152 * linearChannel(rgb.green()) +
           0.0722 * linearChannel(rgb.blue());
}

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableOn(const QColor& color, std::span<const QColor> faces) {
    const QColor opaque(color.rgb());
    if (faces.empty() || leastContrast(opaque, faces) >= TextContrast) return opaque;
    // Toward white or toward black: the end that reads better decides the way.
    const bool lighter = leastContrast(Qt::white, faces) >= leastContrast(Qt::black, faces);
    const QColor end = lighter ? QColor(Qt::white) : QColor(Qt::black);
    // A grey has no hue to keep: it reads best at the end itself.
    if (opaque.hslSaturation() == 0 || leastContrast(end, faces) < TextContrast) return end;
    // Luminance grows with lightness at a fixed hue and saturation: halve the way between
    // the colour's own lightness and the end until the least change that reads is found.
    double from = opaque.toHsl().lightnessF();
    double to = lighter ? 1.0 : 0.0;
    for (int step = 0; step < LightnessSteps; ++step) {
        const double middle = (from + to) / 2;
        if (leastContrast(atLightness(opaque, middle), faces) >= TextContrast)
            to = middle;
        else
            from = middle;
    }
    return atLightness(opaque, to);
}

QColor readableOn(const QColor& color, std::initializer_list<QColor> faces) {
    return readableOn(color, std::span<const QColor>(faces.begin(), faces.size()));
}

QColor farthestExtreme(const QColor& color) {
    return contrastRatio(color, Qt::white) >= contrastRatio(color, Qt::black) ? QColor(Qt::white)
                                                                              : QColor(Qt::black);
}

#include "widgets/Font.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

// Faces the layouts were designed with that fontconfig would replace by a wider face:
// the replacement with the nearest widths.
constexpr std::array<std::pair<const char*, const char*>, 1> FaceSubstitutes = {{
    {"MS Sans Serif", "DejaVu Sans Condensed"},
}};

QString faceFor(const std::string& name) {
    for (const auto& [designed, substitute] : FaceSubstitutes)
        if (name == designed) return QString::fromLatin1(substitute);
    return QString::fromLatin1(name.c_str());
}

} // namespace

QFont LayoutFont::toQFont() const {
    QFont font(faceFor(name));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    // A cell height includes the internal leading.
    font.setPixelSize(height > 0 ? pixelSizeForCell(font, height) : std::abs(height));
    return font;
}

int pixelSizeForCell(QFont font, int cellHeight) {
    // Near the size a cell of 100 pixels scales to, then pixel by pixel: far faster than
    // shrinking from the cell height for a large one.
    constexpr int Reference = 100;
    font.setPixelSize(Reference);
    const qreal referenceCell = QFontMetricsF(font).height();
    int size = std::max(1, static_cast<int>(cellHeight * Reference / referenceCell));
    auto cellAt = [&](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font).height();
    };
    while (size > 1 && cellAt(size) > cellHeight)
        --size;
    while (cellAt(size + 1) <= cellHeight)
        ++size;
    return size;
}

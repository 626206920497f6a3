#include "platform/widgets/Font.h"

#include <QFontMetrics>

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
    font.setPixelSize(std::abs(height));
    if (height > 0) {
        // A cell height includes the internal leading: shrink until the cell fits.
        while (font.pixelSize() > 1 && QFontMetrics(font).height() > height)
            font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

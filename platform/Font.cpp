#include "platform/Font.h"

#include <QFontMetrics>

#include <cstdlib>

QFont TFont::ToQFont() const {
    QFont font(QString::fromLatin1(Name.c_str()));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(Bold);
    font.setPixelSize(std::abs(Height));
    if (Height > 0) {
        // A cell height includes the internal leading: shrink until the cell fits.
        while (font.pixelSize() > 1 && QFontMetrics(font).height() > Height)
            font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

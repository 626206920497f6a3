/*
 * Checks how a LayoutFont becomes a QFont. It tests which installed family each designed face maps
 * to, and how the sign of the height picks either a character height or a cell height. It also
 * checks that pixelSizeForCell picks the largest pixel size whose line height fits the cell.
 */
#include "widgets/Font.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

TEST(Font, DesignedFacesComeOutAsTheirNearestInstalledFaces) {
    const std::vector<std::pair<std::string, QString>> faces = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "DejaVu Sans Condensed"},
    };
    for (const auto& [designed, installed] : faces)
        EXPECT_EQ(QFontInfo(LayoutFont{designed, -11}.toQFont()).family(), installed) << designed;
}

TEST(Font, NegativeHeightIsTheCharacterHeightAndPositiveTheCell) {
    const QFont character = LayoutFont{"Arial", -13}.toQFont();
    EXPECT_EQ(character.pixelSize(), 13);
    const QFont cell = LayoutFont{"Arial", 13}.toQFont();
    EXPECT_LE(QFontMetrics(cell).height(), 13);
    // A positive 13 is a cell, so the pixel size drops below 13 for the line height to stay within
    // it.
    EXPECT_LT(cell.pixelSize(), 13);
}

TEST(Font, CellFitIsTheLargestSizeWhoseCellFits) {
    for (const char* face : {"Arial", "Courier New", "DejaVu Sans Condensed"}) {
        for (const int cell : {1, 13, 20, 57, 1000}) {
            QFont font(QString::fromLatin1(face));
            const int size = pixelSizeForCell(font, cell);
            font.setPixelSize(size);
            // At pixel size 1 the line height can already exceed a tiny cell such as 1, so only
            // the one-larger bound is checked there.
            if (size > 1) {
                EXPECT_LE(QFontMetrics(font).height(), cell) << face << " " << cell;
            }
            font.setPixelSize(size + 1);
            EXPECT_GT(QFontMetrics(font).height(), cell) << face << " " << cell;
        }
    }
}

} // namespace

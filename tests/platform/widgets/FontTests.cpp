/*
 * Checks that LayoutFont::toQFont maps designed face names to installed families, and reads a
 * negative height as the character's pixel size and a positive one as the whole cell.
 */
#include "platform/widgets/Font.h"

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
    // A 13-pixel cell must hold the full line height, so the pixel size drops below 13.
    EXPECT_LE(QFontMetrics(cell).height(), 13);
    EXPECT_LT(cell.pixelSize(), 13);
}

} // namespace

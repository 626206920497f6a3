/*
 * Builds the QFont that effect text is drawn in from the parameters, and turns a text angle into
 * whole tenths of a degree. The face is the face name up to its first NUL, with a default when
 * that part is empty; known fixed-pitch faces get a typewriter style hint. The weight is capped at
 * 1000. Italic, underline, strike-out and quality come from fontStyleFor. Size comes from
 * fontHeight, and stretch from fontWidth, measured against the sized font.
 */
#include "render/EffectFont.h"

#include "render/EffectTables.h"
#include "widgets/Font.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::string_view DefaultFace = "Lucida Console";

// Fixed-pitch faces the windows ask for. Fontconfig substitutes some of them with a
// proportional face unless told that a typewriter face is wanted.
constexpr std::array MonospacedFaces = {
    "Courier New", "Courier",  "Lucida Console", "Lucida Sans Typewriter",
    "Consolas",    "Fixedsys", "Terminal",       "Andale Mono",
};

// Whole-name match ignoring case, so "courier new" counts but "Courier New Bold" does not.
bool isMonospacedFace(const QString& face) {
    return std::any_of(MonospacedFaces.begin(), MonospacedFaces.end(), [&](const char* known) {
        return face.compare(QLatin1String(known), Qt::CaseInsensitive) == 0;
    });
}

// Heights and widths beyond this many pixels are drawn as this many.
constexpr long long LargestSize = 1LL << 20;
// Stretch is a percentage, so horizontal scaling is kept between 1% and 40 times.
constexpr int LargestStretch = 4000;

} // namespace

QFont effectFont(const EffectTextParameters& parameters) {
    std::string_view faceName = drawnPart(parameters.faceName);
    if (faceName.empty()) faceName = DefaultFace;
    const QString face = QString::fromLatin1(faceName.data(), qsizetype(faceName.size()));
    const FontStyle look = fontStyleFor(parameters.fontStyle);

    QFont font;
    font.setFamily(face);
    font.setStyleHint(isMonospacedFace(face) ? QFont::TypeWriter : QFont::AnyStyle);
    // Weights follow the same 1..1000 scale.
    font.setWeight(parameters.weight <= 0 ? QFont::Normal
                                          : QFont::Weight(std::min(parameters.weight, 1000)));
    font.setItalic(look.italic);
    font.setUnderline(look.underline);
    font.setStrikeOut(look.strikeOut);
    font.setStyleStrategy(look.quality);

    // Widened so that negating the most negative height cannot overflow. Zero takes the default
    // height, negative is the characters' own pixel height, and positive is a cell height handed
    // to pixelSizeForCell.
    const long long height = parameters.fontHeight;
    if (height == 0)
        font.setPixelSize(DefaultCharacterHeight);
    else if (height < 0)
        font.setPixelSize(static_cast<int>(std::min(-height, LargestSize)));
    else
        font.setPixelSize(pixelSizeForCell(font, static_cast<int>(std::min(height, LargestSize))));

    // The stretch is 100 × |width| / average width, so asking for 12 on a font averaging 8 gives
    // 150. The sign of the width is ignored, and a font with no average width keeps its stretch.
    if (parameters.fontWidth != 0) {
        const qreal natural = QFontMetricsF(font).averageCharWidth();
        const qreal wanted = std::abs(static_cast<long long>(parameters.fontWidth));
        if (natural > 0)
            font.setStretch(std::clamp(static_cast<int>(std::lround(100 * wanted / natural)), 1,
                                       LargestStretch));
    }
    return font;
}

// Truncates toward zero and saturates at the int range, with NaN taken as 0; 45.67 gives 456.
int tenthsOfDegree(float angle) {
    const double tenths = std::trunc(double(angle) * 10);
    if (std::isnan(tenths)) return 0;
    if (tenths >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (tenths <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(tenths);
}

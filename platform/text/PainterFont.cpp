#include "platform/text/PainterFont.h"

#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// Fixed-pitch faces the windows ask for. Fontconfig substitutes some of them with a
// proportional face unless told that a typewriter face is wanted.
constexpr std::array MonospacedFaces = {
    "Courier New", "Courier",  "Lucida Console", "Lucida Sans Typewriter",
    "Consolas",    "Fixedsys", "Terminal",       "Andale Mono",
};

bool isMonospacedFace(const QString& face) {
    return std::any_of(MonospacedFaces.begin(), MonospacedFaces.end(), [&](const char* known) {
        return face.compare(QLatin1String(known), Qt::CaseInsensitive) == 0;
    });
}

// The largest pixel size whose cell (ascent plus descent) is at most cellHeight.
int pixelSizeForCell(QFont font, int cellHeight) {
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

} // namespace

QFont painterFont(const FontRequest& request) {
    const QString face = QString::fromLatin1(drawnPart(request.Face));
    QFont font;
    if (!face.isEmpty()) font.setFamily(face);
    font.setStyleHint(isMonospacedFace(face) ? QFont::TypeWriter : QFont::AnyStyle);

    // Weights follow the same 1..1000 scale; 0 and below leave the choice to the surface.
    font.setWeight(request.Weight <= 0 ? QFont::Normal
                                       : QFont::Weight(std::min(request.Weight, 1000)));
    font.setItalic(request.Italic);
    font.setUnderline(request.Underline);
    font.setStrikeOut(request.StrikeOut);
    font.setStyleStrategy(request.Quality == FontQuality::AntiAliased ? QFont::PreferAntialias
                                                                      : QFont::PreferDefault);

    const long long height = request.Height;
    if (height == 0)
        font.setPixelSize(DefaultCharacterHeight);
    else if (height < 0)
        font.setPixelSize(static_cast<int>(std::min(-height, 1LL << 20)));
    else
        font.setPixelSize(pixelSizeForCell(font, static_cast<int>(std::min(height, 1LL << 20))));

    if (request.Width != 0) {
        const qreal natural = QFontMetricsF(font).averageCharWidth();
        const qreal wanted = std::abs(static_cast<long long>(request.Width));
        if (natural > 0)
            font.setStretch(
                std::clamp(static_cast<int>(std::lround(100 * wanted / natural)), 1, 4000));
    }
    return font;
}

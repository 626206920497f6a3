#include "render/DrawEffectText.h"

#include "render/EffectTables.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

constexpr std::string_view DefaultFace = "Lucida Console";
constexpr TextRect DefaultRectangle{0, 0, 300, 300};

// A colour as three integers of which only the low 8 bits count. 64 bits hold any
// difference or step of 32-bit components without overflow.
struct Rgb {
    std::int64_t Red, Green, Blue;
};

QColor colourOf(const Rgb& colour) {
    return QColor(int(colour.Red & 255), int(colour.Green & 255), int(colour.Blue & 255));
}

// Tenths of a degree, truncated toward zero; a value beyond the integers is pinned to
// their ends.
int tenthsOfDegree(float angle) {
    const double tenths = std::trunc(double(angle) * 10);
    if (std::isnan(tenths)) return 0;
    if (tenths >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (tenths <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(tenths);
}

FontRequest fontFor(int style, int width, int height, float angle, int weight,
                    std::string_view face) {
    const FontStyle look = fontStyleFor(style);
    face = drawnPart(face);
    const int tenths = tenthsOfDegree(angle);
    return {.Face = std::string(face.empty() ? DefaultFace : face),
            .Height = height,
            .Width = width,
            .Escapement = tenths,
            .Weight = weight,
            .Italic = look.Italic,
            .Underline = look.Underline,
            .StrikeOut = look.StrikeOut,
            .Quality = look.Quality};
}

// The running colour of the stepped copies: it starts at the main colour and moves by one
// step, (main - shadow) / (Depth + 1) truncated, before each ring.
class SteppedColour {
public:
    SteppedColour(const Rgb& main, const Rgb& shadow, int depth) : Running(main) {
        const std::int64_t rings = std::int64_t(depth) + 1;
        Step = {(main.Red - shadow.Red) / rings, (main.Green - shadow.Green) / rings,
                (main.Blue - shadow.Blue) / rings};
    }

    QColor Next() {
        // Wrapping each sum to 32 bits keeps its low 8 bits and keeps it bounded.
        auto add = [](std::int64_t value, std::int64_t step) {
            return std::int64_t(std::int32_t(std::uint32_t(value + step)));
        };
        Running = {add(Running.Red, Step.Red), add(Running.Green, Step.Green),
                   add(Running.Blue, Step.Blue)};
        return colourOf(Running);
    }

private:
    Rgb Running;
    Rgb Step;
};

// Coordinates move as 32-bit values do, wrapping rather than overflowing.
int shifted(int value, int by) {
    return std::int32_t(std::uint32_t(value) + std::uint32_t(by));
}

TextRect movedBy(const TextRect& rect, CopyOffset offset) {
    return {shifted(rect.Left, offset.Dx), shifted(rect.Top, offset.Dy),
            shifted(rect.Right, offset.Dx), shifted(rect.Bottom, offset.Dy)};
}

// Draws one copy moved by the offset and returns what the surface reported for it.
using CopyDrawer = std::function<int(CopyOffset)>;

// Runs an effect's copies; returns the report of the last main or stepped copy, 0 if none.
int runEffect(DeviceContext& DC, const EffectPlan& plan, int depth, const Rgb& main,
              const Rgb& shadow, const CopyDrawer& drawCopy, const CopyDrawer& drawBlanks) {
    int result = 0;
    if (!plan.ShadowCopies.empty()) {
        if (plan.OpaqueBlanks) DC.setBackgroundMode(BackgroundMode::Opaque);
        DC.setTextColor(colourOf(shadow));
        for (const CopyOffset offset : plan.ShadowCopies) {
            if (plan.OpaqueBlanks) drawBlanks(offset);
            drawCopy(offset);
        }
        if (plan.OpaqueBlanks) DC.setBackgroundMode(BackgroundMode::Transparent);
    }
    if (!plan.RingCopies.empty() && depth >= 0) {
        SteppedColour colour(main, shadow, depth);
        for (int ring = depth; ring >= 0; --ring) {
            DC.setTextColor(colour.Next());
            for (const CopyOffset offset : plan.RingCopies)
                result = drawCopy({offset.Dx * ring, offset.Dy * ring});
        }
    }
    if (plan.MainCopy) {
        DC.setTextColor(colourOf(main));
        result = drawCopy({});
    }
    return result;
}

} // namespace

int drawEffectText(DeviceContext& DC, const EffectTextParameters& Call) {
    const std::string_view text = drawnPart(Call.Text);
    const EffectPlan plan = effectPlanFor(Call.Effect);
    const Rgb main{Call.Red, Call.Green, Call.Blue};
    const Rgb shadow{Call.ShadowRed, Call.ShadowGreen, Call.ShadowBlue};

    DC.setBackgroundMode(BackgroundMode::Transparent);
    if (Call.CharExtra != 0) DC.setCharacterExtra(Call.CharExtra);

    FontHandle madeFont = NoFont;
    FontHandle previousFont = NoFont;
    if (Call.FontStyle >= 0) {
        madeFont = DC.makeFont(fontFor(Call.FontStyle, Call.FontWidth, Call.FontHeight, Call.Angle,
                                       Call.Weight, Call.FaceName));
        if (madeFont != NoFont) previousFont = DC.selectFont(madeFont);
    }

    int result = 0;
    if (Call.X == -1) {
        const TextRect rectangle = Call.Left < 0
                                       ? DefaultRectangle
                                       : TextRect{Call.Left, Call.Top, Call.Right, Call.Bottom};
        const TextFormatFlags flags = rectangleAlignment(Call.Alignment);
        auto drawIn = [&](std::string_view what, TextFormatFlags how) {
            return [&DC, &rectangle, what, how](CopyOffset offset) {
                TextRect moved = movedBy(rectangle, offset);
                return DC.drawTextInRect(what, moved, how);
            };
        };
        if (plan.MeasureOnly)
            result = drawIn(text, flags | TextMeasureOnly)({});
        else
            result = runEffect(DC, plan, Call.Depth, main, shadow, drawIn(text, flags),
                               drawIn(OpaqueBlanks, flags));
    } else {
        if (const std::optional<TextAnchor> anchor = pointAlignment(Call.Alignment))
            DC.setTextAnchor(*anchor);
        const std::optional<TextRect> clip =
            Call.Left >= 0 ? std::optional(TextRect{Call.Left, Call.Top, Call.Right, Call.Bottom})
                           : std::nullopt;
        auto drawAt = [&](CopyOffset offset) {
            DC.drawTextAt(shifted(Call.X, offset.Dx), shifted(Call.Y, offset.Dy), text, clip);
            return 0;
        };
        if (!plan.RectangleOnly && !plan.MeasureOnly)
            runEffect(DC, plan, Call.Depth, main, shadow, drawAt, drawAt);
    }

    if (madeFont != NoFont) {
        DC.selectFont(previousFont);
        DC.deleteFont(madeFont);
    }
    return result;
}

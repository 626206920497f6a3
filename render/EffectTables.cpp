#include "render/EffectTables.h"

#include <array>
#include <utility>

namespace {

constexpr FontQuality Smooth = FontQuality::AntiAliased;
constexpr FontQuality Plain = FontQuality::Default;

constexpr std::array<FontStyle, 10> FontStyles = {{
    {false, false, false, Smooth},
    {true, false, false, Smooth},
    {false, true, false, Smooth},
    {true, true, false, Smooth},
    {false, true, true, Smooth},
    {false, false, false, Plain},
    {true, false, false, Plain},
    {false, true, false, Plain},
    {true, true, false, Plain},
    {false, true, true, Plain},
}};

constexpr TextFormatFlags Literal = TextLiteralAmpersands;
constexpr TextFormatFlags Wrapped = Literal | TextWordBreak;
constexpr TextFormatFlags OneLine = Literal | TextSingleLine;

constexpr std::array<std::pair<int, TextFormatFlags>, 19> RectangleAlignments = {{
    {-3, TextPathEllipsis | TextEditControlLayout | TextSingleLine},
    {-2, TextEndEllipsis | TextEditControlLayout | TextSingleLine},
    {-1, Wrapped},
    {0, Wrapped | TextCenter},
    {1, Wrapped},
    {2, Wrapped | TextRight},
    {3, Wrapped | TextNoClip},
    {4, Wrapped | TextNoClip | TextCenter},
    {5, Wrapped | TextNoClip},
    {6, Wrapped | TextNoClip | TextRight},
    {10, OneLine | TextVerticalCenter | TextCenter},
    {11, OneLine | TextCenter},
    {12, OneLine | TextBottom | TextCenter},
    {13, OneLine | TextVerticalCenter},
    {14, OneLine},
    {15, OneLine | TextBottom},
    {16, OneLine | TextVerticalCenter | TextRight},
    {17, OneLine | TextRight},
    {18, OneLine | TextBottom | TextRight},
}};
// Codes 20 to 28 are 10 to 18 without clipping.
constexpr int UnclippedOffset = 10;

using enum AnchorX;
using enum AnchorY;
constexpr std::array<TextAnchor, 9> PointAlignments = {{
    {Center, Baseline},
    {Center, Top},
    {Center, Bottom},
    {Left, Baseline},
    {Left, Top},
    {Left, Bottom},
    {Right, Baseline},
    {Right, Top},
    {Right, Bottom},
}};

constexpr std::array<CopyOffset, 1> LowerRight = {{{1, 1}}};
constexpr std::array<CopyOffset, 1> UpperLeft = {{{-1, -1}}};
constexpr std::array<CopyOffset, 2> BothSides = {{{-1, -1}, {1, 1}}};
constexpr std::array<CopyOffset, 2> WideSides = {{{-1, -1}, {2, 2}}};
constexpr std::array<CopyOffset, 1> Down = {{{0, 1}}};
constexpr std::array<CopyOffset, 1> DownRight = {{{1, 1}}};
constexpr std::array<CopyOffset, 1> DownLeft = {{{-1, 1}}};
constexpr std::array<CopyOffset, 2> DownLeftAndDown = {{{-1, 1}, {0, 1}}};
constexpr std::array<CopyOffset, 8> AllAround = {{
    {0, -1},
    {0, 1},
    {-1, 0},
    {1, 0},
    {-1, -1},
    {-1, 1},
    {1, 1},
    {1, -1},
}};

constexpr int FirstEffect = -1;
const std::array<EffectPlan, 12> Effects = {{
    {.MeasureOnly = true, .RectangleOnly = true},         // -1
    {.MainCopy = true},                                   // 0
    {.ShadowCopies = LowerRight, .MainCopy = true},       // 1
    {.ShadowCopies = BothSides, .MainCopy = true},        // 2
    {.ShadowCopies = WideSides, .MainCopy = true},        // 3
    {.RingCopies = Down},                                 // 4
    {.ShadowCopies = UpperLeft, .RingCopies = DownRight}, // 5
    {.ShadowCopies = UpperLeft, .RingCopies = DownLeft},  // 6
    {.RingCopies = DownLeftAndDown},                      // 7
    {.RingCopies = AllAround},                            // 8
    {},                                                   // 9
    {.ShadowCopies = LowerRight,
     .MainCopy = true,
     .OpaqueBlanks = true,
     .RectangleOnly = true}, // 10
}};

} // namespace

FontStyle fontStyleFor(int code) {
    return FontStyles[code >= 0 && code < int(FontStyles.size()) ? code : 0];
}

TextFormatFlags rectangleAlignment(int code) {
    TextFormatFlags extra = 0;
    if (code >= 20 && code <= 28) {
        code -= UnclippedOffset;
        extra = TextNoClip;
    }
    for (const auto& [known, flags] : RectangleAlignments)
        if (known == code) return flags | extra;
    return Literal;
}

std::optional<TextAnchor> pointAlignment(int code) {
    if (code < 0) return std::nullopt;
    return PointAlignments[code < int(PointAlignments.size()) ? code : 0];
}

EffectPlan effectPlanFor(int code) {
    if (code < FirstEffect || code >= FirstEffect + int(Effects.size())) return {};
    return Effects[code - FirstEffect];
}

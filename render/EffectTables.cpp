/*
 * Maps the small integer codes that drawEffectText takes to font looks, rectangle layout options,
 * point anchors and copy plans, each through a constant table and a lookup function. Each lookup
 * handles a code outside its table in its own way. Font styles and point alignments fall back to
 * entry 0. Rectangle codes that are not listed give default options. Effect codes outside -1 to 10
 * give an empty plan, which draws nothing.
 */
#include "render/EffectTables.h"

#include <array>
#include <utility>

namespace {

constexpr QFont::StyleStrategy Smooth = QFont::PreferAntialias;
constexpr QFont::StyleStrategy Plain = QFont::PreferDefault;

// Indexed by code: entries 5 to 9 repeat the looks of 0 to 4 with default quality instead of
// antialiasing.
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

constexpr int Wrapped = Qt::TextWordWrap;
constexpr int OneLine = Qt::TextSingleLine;
constexpr int Unclipped = Qt::TextDontClip;
// Shortened lines show their ampersands as mnemonics; every other code draws them as they are.
constexpr int Shortened = Qt::TextSingleLine | Qt::TextShowMnemonic;

struct RectangleAlignment {
    int code;
    TextLayoutOptions options;
};

// Searched by code, not indexed, so order is free; unlisted codes such as 7 to 9 or 19 get default
// options: top left, clipped, unwrapped.
constexpr std::array<RectangleAlignment, 19> RectangleAlignments = {{
    {-3, {Shortened, Qt::ElideMiddle}},
    {-2, {Shortened, Qt::ElideRight}},
    {-1, {Wrapped}},
    {0, {Wrapped | Qt::AlignHCenter}},
    {1, {Wrapped}},
    {2, {Wrapped | Qt::AlignRight}},
    {3, {Wrapped | Unclipped}},
    {4, {Wrapped | Unclipped | Qt::AlignHCenter}},
    {5, {Wrapped | Unclipped}},
    {6, {Wrapped | Unclipped | Qt::AlignRight}},
    {10, {OneLine | Qt::AlignVCenter | Qt::AlignHCenter}},
    {11, {OneLine | Qt::AlignHCenter}},
    {12, {OneLine | Qt::AlignBottom | Qt::AlignHCenter}},
    {13, {OneLine | Qt::AlignVCenter}},
    {14, {OneLine}},
    {15, {OneLine | Qt::AlignBottom}},
    {16, {OneLine | Qt::AlignVCenter | Qt::AlignRight}},
    {17, {OneLine | Qt::AlignRight}},
    {18, {OneLine | Qt::AlignBottom | Qt::AlignRight}},
}};
// Codes 20 to 28 are 10 to 18 without clipping.
constexpr int UnclippedOffset = 10;

constexpr Qt::Alignment Centre = Qt::AlignHCenter;
constexpr std::array<Qt::Alignment, 9> PointAlignments = {{
    Centre | Qt::AlignBaseline,
    Centre | Qt::AlignTop,
    Centre | Qt::AlignBottom,
    Qt::AlignLeft | Qt::AlignBaseline,
    Qt::AlignLeft | Qt::AlignTop,
    Qt::AlignLeft | Qt::AlignBottom,
    Qt::AlignRight | Qt::AlignBaseline,
    Qt::AlignRight | Qt::AlignTop,
    Qt::AlignRight | Qt::AlignBottom,
}};

// Offsets in pixels; a ring offset is multiplied by the ring number k, so DownRight at ring 3
// lands at (3, 3) while LowerRight is a fixed shadow step.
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

// Effects is indexed by code minus FirstEffect, so entry 0 holds code -1 and code 4 reads
// Effects[5]; code 9 plans no copy at all.
constexpr int FirstEffect = -1;
const std::array<EffectPlan, 12> Effects = {{
    {.measureOnly = true, .rectangleOnly = true},         // -1
    {.mainCopy = true},                                   // 0
    {.shadowCopies = LowerRight, .mainCopy = true},       // 1
    {.shadowCopies = BothSides, .mainCopy = true},        // 2
    {.shadowCopies = WideSides, .mainCopy = true},        // 3
    {.ringCopies = Down},                                 // 4
    {.shadowCopies = UpperLeft, .ringCopies = DownRight}, // 5
    {.shadowCopies = UpperLeft, .ringCopies = DownLeft},  // 6
    {.ringCopies = DownLeftAndDown},                      // 7
    {.ringCopies = AllAround},                            // 8
    {},                                                   // 9
    {.shadowCopies = LowerRight,
     .mainCopy = true,
     .opaqueBlanks = true,
     .rectangleOnly = true}, // 10
}};

} // namespace

FontStyle fontStyleFor(int code) {
    // A negative code also reads entry 0, so -1 gives upright, plain, antialiased text.
    return FontStyles[code >= 0 && code < int(FontStyles.size()) ? code : 0];
}

TextLayoutOptions rectangleAlignment(int code) {
    int extra = 0;
    // Example: code 24 becomes 14 with Unclipped added, giving OneLine | Qt::TextDontClip.
    if (code >= 20 && code <= 28) {
        code -= UnclippedOffset;
        extra = Unclipped;
    }
    for (const auto& [known, options] : RectangleAlignments)
        if (known == code) return {options.flags | extra, options.elide};
    return {};
}

Qt::Alignment pointAlignment(int code) {
    // A negative code keeps the anchor text starts with: its top left.
    if (code < 0) return Qt::AlignLeft | Qt::AlignTop;
    // Example: code 4 anchors the text's top left at the point; code 9 or above reads entry 0, the
    // centre of the baseline.
    return PointAlignments[code < int(PointAlignments.size()) ? code : 0];
}

EffectPlan effectPlanFor(int code) {
    // An empty plan has no copies and mainCopy false, so nothing is drawn.
    if (code < FirstEffect || code >= FirstEffect + int(Effects.size())) return {};
    return Effects[code - FirstEffect];
}

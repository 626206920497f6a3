#pragma once

#include "platform/text/DeviceContext.h"

#include <optional>
#include <span>

// The small integer codes that select how drawEffectText draws, and what each one means.

struct FontStyle {
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    FontQuality Quality = FontQuality::AntiAliased;
};

// Codes 0 to 9; any greater code acts as 0.
FontStyle fontStyleFor(int code);

// Layout flags of a rectangle-mode alignment code.
TextFormatFlags rectangleAlignment(int code);

// Anchor of a point-mode alignment code; none for a negative code, which keeps the
// surface's own anchor.
std::optional<TextAnchor> pointAlignment(int code);

struct CopyOffset {
    int Dx = 0;
    int Dy = 0;
};

// The copies one effect draws, in drawing order: shadow-coloured copies, then for each
// ring k from the depth down to 0 the stepped-colour copies at k times each ring offset,
// then the main copy at the origin.
struct EffectPlan {
    std::span<const CopyOffset> ShadowCopies = {};
    std::span<const CopyOffset> RingCopies = {};
    bool MainCopy = false;
    // Each shadow copy is drawn in opaque mode after a run of blanks that wipes the area.
    bool OpaqueBlanks = false;
    bool MeasureOnly = false;   // lay out, draw nothing
    bool RectangleOnly = false; // draws nothing in point mode
};

// Codes -1 to 10; any other code draws nothing.
EffectPlan effectPlanFor(int code);

// The run drawn before an opaque shadow copy.
constexpr std::string_view OpaqueBlanks = "                        ";
static_assert(OpaqueBlanks.size() == 24);

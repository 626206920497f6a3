#pragma once

#include "render/TextBlock.h"

#include <QFont>

#include <span>
#include <string_view>

// The small integer codes that select how drawEffectText draws, and what each one means.

struct FontStyle {
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QFont::StyleStrategy quality = QFont::PreferAntialias;
};

// Codes 0 to 9; any greater code acts as 0.
FontStyle fontStyleFor(int code);

// How a rectangle-mode alignment code lays its text out.
TextLayoutOptions rectangleAlignment(int code);

// Which point of a text a point-mode alignment code puts at the point: Qt::AlignLeft,
// Qt::AlignHCenter or Qt::AlignRight with Qt::AlignTop, Qt::AlignBaseline or Qt::AlignBottom.
Qt::Alignment pointAlignment(int code);

struct CopyOffset {
    int dx = 0;
    int dy = 0;
};

// The copies one effect draws, in drawing order: shadow-coloured copies, then for each
// ring k from the depth down to 0 the stepped-colour copies at k times each ring offset,
// then the main copy at the origin.
struct EffectPlan {
    std::span<const CopyOffset> shadowCopies = {};
    std::span<const CopyOffset> ringCopies = {};
    bool mainCopy = false;
    // Each shadow copy is drawn opaque after a run of blanks that wipes the area.
    bool opaqueBlanks = false;
    bool measureOnly = false;   // lay out, draw nothing
    bool rectangleOnly = false; // draws nothing in point mode
};

// Codes -1 to 10; any other code draws nothing.
EffectPlan effectPlanFor(int code);

// The run drawn before an opaque shadow copy.
constexpr std::string_view OpaqueBlanks = "                        ";
static_assert(OpaqueBlanks.size() == 24);

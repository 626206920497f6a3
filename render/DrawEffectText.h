#pragma once

#include "render/EffectTextParameters.h"

class QPainter;

// Draws text (Latin-1, up to its first NUL) with the painter in a font of its own making in
// one of the effects: plain (0), shadow copies (1 to 3), stepped-colour copies (4 to 8,
// depth + 1 rings), nothing (9), opaque blanks in the painter's background with a shadow
// copy (10), or measuring (-1).
//
// x = -1 lays the text out in the rectangle (left, top, right, bottom), (0, 0, 300, 300)
// when left is negative; any other x draws it at the point (x, y), clipped to the
// rectangle when left is 0 or more. Colours are the low 8 bits of each component. A
// negative fontStyle keeps the painter's font and ignores the font parameters; an empty
// faceName means "Lucida Console". A charExtra other than 0 sets the letter spacing of the
// painter's font, where it stays for the texts drawn after; otherwise the painter is left as
// it was.
//
// Returns, in rectangle mode, the distance from the rectangle's top to the bottom of the
// text for the last copy in the main or stepped colour (or as measured), 0 when no such copy
// is drawn; in point mode 0.
int drawEffectText(QPainter& painter, const EffectTextParameters& parameters);

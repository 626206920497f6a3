#pragma once

#include "platform/text/DeviceContext.h"

#include <QFont>
#include <QString>

#include <vector>

// One line of a text laid out in a rectangle, placed relative to the rectangle's top left.
struct PainterTextLine {
    QString Text;
    std::vector<bool> Underlined; // per character: a mnemonic letter
    qreal X = 0;
    int Top = 0;
    qreal Width = 0;
};

struct PainterTextBlock {
    std::vector<PainterTextLine> Lines;
    int LineHeight = 0;
    int Ascent = 0;
    int Height = 0; // from the rectangle's top to the bottom of the last line
    qreal WidestLine = 0;
};

// Lays text out in a width by height rectangle by the TextFormat flags, in the given font
// (which carries the character spacing).
PainterTextBlock layOutText(const QString& text, const QFont& font, int width, int height,
                            TextFormatFlags flags);

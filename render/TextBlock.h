#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;
class QPointF;

// How a text is laid out in its box: Qt's alignment flags (Qt::AlignHCenter, Qt::AlignRight,
// Qt::AlignVCenter, Qt::AlignBottom) and text flags (Qt::TextSingleLine, Qt::TextWordWrap,
// Qt::TextShowMnemonic, Qt::TextDontClip), and how a line too wide for the box is shortened:
// Qt::ElideRight at its end, Qt::ElideMiddle in its middle, keeping the last part of a path
// whole. No flag: at the top left, clipped, broken only at line breaks, "&" as it is.
struct TextLayoutOptions {
    int flags = 0;
    Qt::TextElideMode elide = Qt::ElideNone;
    bool operator==(const TextLayoutOptions&) const = default;
};

// One line of a text laid out in a box, placed from the box's top left.
struct TextLine {
    QString text;
    std::vector<qsizetype> mnemonics; // characters underlined as mnemonics
    qreal x = 0;
    int top = 0;
    qreal width = 0;
};

struct TextBlock {
    QFont font;
    std::vector<TextLine> lines;
    int lineHeight = 0;
    int ascent = 0;
    int height = 0; // from the box's top to the bottom of the last line
};

// Lays text out in a box of the given size. Word wrapping breaks lines only at spaces, which
// it drops at a break; a word wider than the box keeps a line of its own. A line's trailing
// spaces count in its width where it ends a paragraph. Mnemonic markers are resolved line by
// line, after wrapping and shortening.
TextBlock layOutText(const QString& text, const QFont& font, QSize box,
                     const TextLayoutOptions& options);

// Draws the block in its font (left set on the painter) and the painter's pen with the box's
// top left at origin, each line's cells first filled with the painter's background when
// opaque. A line with mnemonics is drawn as a QTextLayout with those characters underlined.
void drawTextBlock(QPainter& painter, const TextBlock& block, const QPointF& origin, bool opaque);

#pragma once

#include <QColor>
#include <QRect>

#include <string>
#include <string_view>
#include <vector>

class QPainter;

// Where the display text is laid out in a client area of the given size.
QRect displayRectangle(int clientWidth, int clientHeight);

// All that painting the display can change: its rectangle, and the same rectangle under each
// copy of the text drawn moved off it (the white edge reaches a pixel further right and down).
QRect displayPaintedArea(int clientWidth, int clientHeight);

// The colours of the display's letters and of their edge.
struct DisplayInk {
    QColor text = Qt::black;
    QColor edge = Qt::white;
};

// Paints the display strip: the text right-aligned in heavy monospaced letters (black unless
// told) with an edge to their lower right (white unless told), over opaque blanks in the
// painter's background. Only the part of the text that can show is laid out, so a pasted text
// of megabytes paints as fast as a short one.
void paintDisplay(QPainter& painter, const std::string& text, int clientWidth, int clientHeight,
                  const DisplayInk& ink = {});

// The part of a display text that can show, which paints as the whole text does: its first
// lines, with each run of characters or of spaces cut to its last few dozen. (Characters that
// take no room, such as soft hyphens, are counted as if they did.)
std::string visibleDisplayText(std::string_view text);

// Paints the display strip with the whole text laid out.
void paintDisplayText(QPainter& painter, std::string_view text, int clientWidth, int clientHeight,
                      const DisplayInk& ink = {});

// Where each character of a display text shows in a client area of the given size, as
// paintDisplay lays it out: one box per character of text, an empty box for a character
// that does not show (a line break, a part cut off).
std::vector<QRect> displayCharacterBoxes(std::string_view text, int clientWidth, int clientHeight);

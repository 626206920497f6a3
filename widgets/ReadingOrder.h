#pragma once

#include <QRect>

#include <span>
#include <vector>

// The order in which a sighted reader takes in controls placed at these rectangles, as
// indices into places: row by row from the top, left to right along a row. The topmost
// control not yet read begins a row, and every control whose middle lies within its height
// joins it. A control lying wholly on a larger one (a key on its panel) comes right after
// it, in rows of its own.
std::vector<int> readingOrder(std::span<const QRect> places);

#pragma once

#include <QImage>

// The product family's banner for the About window: 478 x 128, of which the window shows
// columns 4 to 473, so nothing that matters lies outside them; ratio device pixels per pixel.
QImage paintBanner(int ratio = 1);

#pragma once

#include "platform/DeviceContext.h"

#include <string>

// Where the display text is laid out in a client area of the given size.
TextRect DisplayRectangle(int clientWidth, int clientHeight);

// Paints the display strip: the text right-aligned in heavy black monospaced letters with a
// white edge to their lower right, over opaque blanks in the surface's background colour.
void PaintDisplay(DeviceContext& dc, const std::string& text, int clientWidth, int clientHeight);

#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// The widths of the frame that the window manager will draw around a top-level window, in
// the window's own (device-independent, so maybe fractional) pixels, asked for before the
// window is mapped. Known only on X11 under a window manager that answers the question;
// otherwise nothing.
std::optional<QMarginsF> requestFrameExtents(QWidget& window);

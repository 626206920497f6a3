#pragma once

#include <QImage>
#include <QString>

// A window's client area inside the frame and title bar of a fixed-size window with a
// window-menu icon, a minimize box, a greyed maximize box and a close box: 3 pixels of frame
// on each side and a title bar of 24 pixels. The frame has the client's device pixel ratio.
QImage framedWindow(const QImage& client, const QString& caption, const QImage& icon);

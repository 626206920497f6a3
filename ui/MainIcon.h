#pragma once

#include <QIcon>
#include <QImage>

// The calculator's icon, drawn at any size so that it stays sharp.
QImage paintMainIcon(int size);
// The icon at 16, 32, 48 and 64 pixels.
QIcon mainIcon();

#pragma once

#include "platform/text/DeviceContext.h"

#include <QFont>

// Character height in pixels of a font asked for with height 0: one line of it fits the
// 21-pixel display strip of the rolled-up calculator.
constexpr int DefaultCharacterHeight = 16;

// The Qt font nearest to a logical font request (the escapement is not part of it).
QFont painterFont(const FontRequest& request);

#pragma once

#include "clips/ClipCount.h"

#include <string>

// The resource name of a clip, "R00" onwards; empty for a number that names no clip.
std::string clipName(int clip);

#pragma once

// The main window still names the clip ids by this path.
#include "clips/Clips.h"

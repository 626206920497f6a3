#pragma once

// How many clips the program carries, clips 0 to ClipCount - 1: the length of the clip
// catalogue (resources/clips/catalogue.json), passed on by the build.
constexpr int ClipCount = OSTAVIN_CLIP_COUNT;

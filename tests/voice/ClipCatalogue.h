#pragma once

#include "voice/ClipNames.h"

#include <string>
#include <vector>

// What each recorded clip is, as the files must be, read from the clip catalogue
// (resources/clips/catalogue.json) that the clip generator and the build read too: the
// checks of the committed clips compare each file with its entry.

// A WAVE format the clips come in.
struct ClipFormat {
    std::string letter;
    int formatTag = 0; // 1 PCM, 2 MS ADPCM
    int channels = 0;
    int samplesPerSecond = 0;
    int bitsPerSample = 0;
    int bytesPerSecond = 0;
    int blockAlign = 0;
    int samplesPerBlock = 0; // ADPCM only
};

struct ClipEntry {
    int number = 0;
    ClipFormat format;
    int lengthMs = 0;
    bool listed = false; // the file ends with a LIST chunk of descriptive text
};

// The catalogue's entries in order; a catalogue that cannot be read fails the calling test.
const std::vector<ClipEntry>& catalogue();

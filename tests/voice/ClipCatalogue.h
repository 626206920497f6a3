#pragma once

#include "voice/ClipNames.h"

#include <string>
#include <vector>

// What each recorded clip is, as the files must be, read from the clip catalogue
// (resources/clips/catalogue.json) that the clip generator and the build read too: the
// checks of the committed clips compare each file with its entry.

// A WAVE format the clips come in.
struct ClipFormat {
    std::string Letter;
    int FormatTag = 0; // 1 PCM, 2 MS ADPCM
    int Channels = 0;
    int SamplesPerSecond = 0;
    int BitsPerSample = 0;
    int BytesPerSecond = 0;
    int BlockAlign = 0;
    int SamplesPerBlock = 0; // ADPCM only
};

struct ClipEntry {
    int Number = 0;
    ClipFormat Format;
    int LengthMs = 0;
    bool Listed = false; // the file ends with a LIST chunk of descriptive text
};

// The catalogue's entries in order; a catalogue that cannot be read fails the calling test.
const std::vector<ClipEntry>& Catalogue();

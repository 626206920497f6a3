#pragma once

#include "voice/ClipNames.h"

#include <array>

// What each recorded clip is, as the files must be: the checks of the committed clips
// compare each file with its entry here.

// The WAVE formats the clips come in.
struct ClipFormat {
    char Letter;
    int FormatTag; // 1 PCM, 2 MS ADPCM
    int Channels;
    int SamplesPerSecond;
    int BitsPerSample;
    int BytesPerSecond;
    int BlockAlign;
    int SamplesPerBlock; // ADPCM only
};

struct ClipEntry {
    const ClipFormat* Format;
    int LengthMs;
    bool Listed; // the file ends with a LIST chunk of descriptive text
};

extern const ClipFormat FormatA, FormatB, FormatC, FormatD;
extern const std::array<ClipEntry, ClipCount> Catalogue;

#pragma once

#include <array>
#include <string>

// The recorded clips the program carries: clip n is the sound resource "Rnn".
constexpr int ClipCount = 37;

// The resource name of a clip, "R00" to "R36"; empty for any other number, which names no
// clip.
std::string ClipName(int clip);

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

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A recording or a clip as the tools that find clips compare them: one channel, as a share of
// full scale.
using Samples = std::vector<float>;

// The mean of the channels of little-endian 16-bit frames.
inline Samples mono(const unsigned char* bytes, std::size_t frames, int channels) {
    Samples mono(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel) {
            const unsigned char* sample = bytes + (frame * channels + channel) * 2;
            sum += float(std::int16_t(sample[0] | sample[1] << 8));
        }
        mono[frame] = sum / float(channels) / 32768.0f;
    }
    return mono;
}

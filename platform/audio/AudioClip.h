#pragma once

#include "platform/audio/PageAllocator.h"

#include <QByteArray>

#include <SDL_audio.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

// A clip in the device's sample format, ready to be copied to the device as it is.
struct AudioClip {
    std::vector<std::uint8_t, PageAllocator<std::uint8_t>> samples; // whole frames only
    std::chrono::nanoseconds length{};
};

// Decodes a complete WAVE file (8 or 16-bit PCM, MS ADPCM cut to its "fact" length) and
// converts it to the device's format; nullptr when SDL cannot read it.
std::shared_ptr<const AudioClip> decodeClip(const QByteArray& wave, const SDL_AudioSpec& device);

// Bytes in one frame of the device's format.
int frameBytes(const SDL_AudioSpec& device);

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
    // Bytes of exact silence it begins with, whole frames: a clip that cuts in skips them, so
    // that its sound is heard as soon as the device takes it.
    std::size_t silentLead = 0;
    std::chrono::nanoseconds silentLeadLength{};
};

// Decodes a complete WAVE file (8 or 16-bit PCM, MS ADPCM cut to its "fact" length) and
// converts it to the device's format; nullptr when SDL cannot read it.
std::shared_ptr<const AudioClip> decodeClip(const QByteArray& wave, const SDL_AudioSpec& device);

// Bytes in one frame of the device's format.
int frameBytes(const SDL_AudioSpec& device);

/*
 * decodeClip reads a WAVE file from memory with SDL, converts it to the device's format, cuts it
 * to whole frames, and measures its length and its leading exact silence.
 */
#include "platform/audio/AudioClip.h"

#include <SDL_hints.h>
#include <SDL_rwops.h>

#include <algorithm>
#include <cstring>

int frameBytes(const SDL_AudioSpec& device) {
    return SDL_AUDIO_BITSIZE(device.format) / 8 * device.channels;
}

std::shared_ptr<const AudioClip> decodeClip(const QByteArray& wave, const SDL_AudioSpec& device) {
    // Without this SDL keeps the padding of the last ADPCM block as extra silence.
    SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(wave.constData(), int(wave.size()));
    // With freesrc set to 1, SDL closes the memory source itself, whether loading succeeds or
    // fails.
    if (!source || !SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length)) return nullptr;

    // SDL_AudioCVT rather than SDL_AudioStream: the stream loses the last frames of a
    // resampled clip, the converter keeps the exact length.
    SDL_AudioCVT converter;
    const int needed = SDL_BuildAudioCVT(&converter, spec.format, spec.channels, spec.freq,
                                         device.format, device.channels, device.freq);
    auto clip = std::make_shared<AudioClip>();
    if (needed < 0) {
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL_ConvertAudio works in place and may grow the data by len_mult, so the buffer is sized
    // for that before the decoded bytes are copied in.
    clip->samples.resize(std::size_t(length) * (needed ? converter.len_mult : 1));
    std::memcpy(clip->samples.data(), buffer, length);
    SDL_FreeWAV(buffer);
    if (needed) {
        converter.buf = clip->samples.data();
        converter.len = int(length);
        if (SDL_ConvertAudio(&converter) != 0) return nullptr;
        length = Uint32(converter.len_cvt);
    }
    const int bytesPerFrame = frameBytes(device);
    // Integer division drops a partial trailing frame: with 16-bit stereo (4 bytes a frame), 1003
    // bytes give 250 frames, kept as 1000 bytes.
    const std::size_t frames = length / bytesPerFrame;
    clip->samples.resize(frames * bytesPerFrame);
    clip->samples.shrink_to_fit();
    const auto duration = [&](std::size_t frameCount) {
        // The frame count is widened to 64 bits before multiplying; 250 frames at 48000 Hz give
        // 5208333 ns.
        return std::chrono::nanoseconds(std::int64_t(frameCount) * 1'000'000'000 / device.freq);
    };
    clip->length = duration(frames);
    const auto sound = std::find_if(clip->samples.begin(), clip->samples.end(),
                                    [&](std::uint8_t byte) { return byte != device.silence; });
    // The lead is rounded down to whole frames, so a frame holding any sound is kept: with 4-byte
    // frames, a first non-silent byte at offset 10 gives 2 frames, 8 bytes. A clip that is silent
    // throughout counts as all lead.
    const std::size_t leadFrames = std::size_t(sound - clip->samples.begin()) / bytesPerFrame;
    clip->silentLead = leadFrames * bytesPerFrame;
    clip->silentLeadLength = duration(leadFrames);
    return clip;
}

#include "platform/audio/SdlSoundDevice.h"

#include "platform/audio/AlsaErrors.h"
#include "platform/audio/FillThreadPriority.h"
#include "platform/audio/MixerIdentity.h"

#include <SDL.h>

namespace {

class SdlSoundDevice final : public SoundDevice {
public:
    SdlSoundDevice(SDL_AudioDeviceID device, const SDL_AudioSpec& format)
        : device(device), obtained(format),
          raiseFillThread(raisesFillThread(SDL_GetCurrentAudioDriver())) {}
    ~SdlSoundDevice() override {
        SDL_CloseAudioDevice(device);
        // Only this ends the sound server's connection and the back end's own threads.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    const SDL_AudioSpec& format() const override { return obtained; }
    void start() override { SDL_PauseAudioDevice(device, 0); }
    // SDL goes on calling back, in time, for a device that has gone away (a sound server that
    // ended).
    bool sounding() const override { return SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING; }
    bool fillThreadNeedsRaising() const override { return raiseFillThread; }

private:
    const SDL_AudioDeviceID device;
    const SDL_AudioSpec obtained;
    const bool raiseFillThread;
};

} // namespace

std::unique_ptr<SoundDevice> openSdlSoundDevice(const SDL_AudioSpec& wanted) {
    // Audio brings up SDL's event subsystem, which would otherwise take SIGINT and SIGTERM
    // away from the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    silenceAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    nameSdlStreamForMixers(SDL_GetCurrentAudioDriver());
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_FORMAT_CHANGE |
                                SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (!device) {
        // Left initialised, a back end may keep a thread of its own running: ALSA's wakes ten
        // times a second to look for new devices.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlSoundDevice>(device, obtained);
}

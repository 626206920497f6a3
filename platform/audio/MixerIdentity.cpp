/*
 * Defines the names and role under which mixers list the voice, and hands them to libpulse through
 * the environment and to SDL through hints. PulseAudio gets the role from the environment,
 * PipeWire from an SDL hint.
 */
#include "platform/audio/MixerIdentity.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

const char* const MixerApplicationName = OSTAVIN_NAME;
const char* const MixerIconName = OSTAVIN_APP_ID;
const char* const MixerStreamName = "Spoken keys and results";
const char* const PulseAudioAccessibilityRole = "a11y";
const char* const PipeWireAccessibilityRole = "Accessibility";

void nameStreamsForPulseAudioMixers() {
    // Space-separated key=value pairs, for example application.icon_name=<id> media.role=a11y.
    const std::string properties = std::string("application.icon_name=") + MixerIconName +
                                   " media.role=" + PulseAudioAccessibilityRole;
    // Overwrite 0 leaves a PULSE_PROP the user already set untouched.
    setenv("PULSE_PROP", properties.c_str(), /*overwrite=*/0);
}

void nameSdlStreamForMixers(const char* driver) {
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, MixerApplicationName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, MixerStreamName);
    // SDL's PulseAudio back end takes no role: PULSE_PROP gives it.
    if (driver && std::strcmp(driver, "pipewire") == 0)
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, PipeWireAccessibilityRole);
}

#pragma once

#include "platform/audio/SoundDevice.h"

#include <memory>

// SDL's default audio device, on the first of SDL's back ends that starts.
std::unique_ptr<SoundDevice> openSdlSoundDevice(const SDL_AudioSpec& wanted);

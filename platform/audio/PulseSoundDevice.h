#pragma once

#include "platform/audio/SoundDevice.h"

#include <chrono>
#include <memory>

struct PulseLibrary;

// A playback stream of the program's own on a PulseAudio-protocol server, in 16-bit samples of
// the wanted rate and channels, with held of the voice in the server's hands: enough to carry it
// through a busy machine. What the server holds of earlier sound can be dropped when a new
// clip cuts it off (DropHeldSound), so that the margin costs a key's echo nothing, which SDL
// 2.26's stream cannot do. libpulse calls back on its thread loop for more as the server asks.
// nullptr where no stream starts on the server within OpenLimit.
std::unique_ptr<SoundDevice> openPulseSoundDevice(std::unique_ptr<const PulseLibrary> pa,
                                                  const SDL_AudioSpec& wanted,
                                                  std::chrono::milliseconds held);

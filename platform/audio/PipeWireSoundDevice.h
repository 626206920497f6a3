#pragma once

#include "platform/audio/SoundDevice.h"

#include <memory>

struct PipeWireLibrary;

// A playback stream of the program's own on a PipeWire server, in 16-bit samples of the
// wanted rate and channels. PipeWire asks it for data on its real-time data thread, within the
// period that plays it: SDL 2.26's PipeWire stream fills its buffer later, on a thread loop of
// its own, so that a wait of one period on a busy machine was heard as a gap. nullptr where no
// stream starts on the server within OpenLimit. The stream keeps libpipewire loaded while open.
std::unique_ptr<SoundDevice> openPipeWireSoundDevice(std::unique_ptr<const PipeWireLibrary> pw,
                                                     const SDL_AudioSpec& wanted);

#pragma once

#include "platform/audio/SoundDevice.h"

#include <memory>

// Whether the program plays on PipeWire's own protocol, on a stream of its own
// (PipeWireSoundDevice): where a PipeWire server runs without its PulseAudio service. Where a
// PulseAudio-protocol server listens, PipeWire's PulseAudio service included, the program
// plays through it on SDL's default device (SDL 2.26 tries its PulseAudio back end first):
// the server holds ServerLatency of the voice in hand. A driver the user names
// (SDL_AUDIODRIVER), or a PulseAudio server the user points at (PULSE_SERVER), is taken as it
// is, on SDL.
bool PlaysOnPipeWiresOwnProtocol();

// Opens an output of the wanted format (its callback and userdata are the fill function),
// paused until Start: a PipeWire stream of the program's own where the program plays on
// PipeWire's own protocol and libpipewire loads, otherwise SDL's default device. nullptr where
// none opens; may take as long as the server does to answer.
std::unique_ptr<SoundDevice> OpenSoundDevice(const SDL_AudioSpec& wanted);

#pragma once

#include "platform/audio/SoundDevice.h"

#include <memory>

// Which way the program plays. Where PipeWire runs, with its PulseAudio service or without,
// on a PipeWire stream of the program's own (PipeWireSoundDevice), filled on PipeWire's
// real-time thread within the period that plays it. Where a PulseAudio server listens, or the
// user points at one (PULSE_SERVER), on a PulseAudio stream of the program's own
// (PulseSoundDevice), with ServerLatency of the voice in the server's hands and what it holds
// dropped when a clip cuts off another. A driver the user names for SDL (SDL_AUDIODRIVER), or
// no sound server at all, is SDL's default device (ALSA).
enum class SoundRoute { PipeWireStream, PulseAudioStream, Sdl };
SoundRoute chooseSoundRoute();

// Opens an output of the wanted format (its callback and userdata are the fill function),
// paused until Start, on the route chosen, or on SDL's default device where that route's
// library does not load. nullptr where none opens; may take as long as the server does to
// answer.
std::unique_ptr<SoundDevice> openSoundDevice(const SDL_AudioSpec& wanted);

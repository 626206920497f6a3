#pragma once

// SDL 2.26 tries its PulseAudio back end before its PipeWire one, so on a PipeWire desktop it
// plays through PipeWire's PulseAudio service, which grants a smaller buffer than asked and
// drops out more often under load than PipeWire's own protocol. Where a PipeWire server runs
// and no PulseAudio server of its own does, this asks SDL for its PipeWire back end first,
// then the others in SDL's own order. A driver the user names (SDL_AUDIODRIVER), or a
// PulseAudio server the user points at (PULSE_SERVER), is taken as it is. Call it before SDL's
// audio is initialised.
void ChooseAudioDriver();

// The back ends in the order ChooseAudioDriver asks for them, or nothing when it leaves SDL's
// own choice; for tests.
const char* PreferredAudioDrivers();

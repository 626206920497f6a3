#pragma once

// SDL 2.26 tries its PulseAudio back end before its PipeWire one, and that is kept wherever a
// PulseAudio-protocol server listens, PipeWire's PulseAudio service included: there the server
// holds ServerLatency of the voice in hand, where SDL's PipeWire stream keeps about one
// 10.7 ms period queued, and a listener hears fewer gaps (with 60 ms in hand: none in 300 clips
// idle and 2 beside two compiler jobs, against 2 and 12 on PipeWire's own protocol). Where a
// PipeWire server runs without its PulseAudio service, this asks SDL for its PipeWire back end
// first, then the others in SDL's own order. A driver the user names (SDL_AUDIODRIVER), or a
// PulseAudio server the user points at (PULSE_SERVER), is taken as it is. Call it before SDL's
// audio is initialised.
void ChooseAudioDriver();

// The back ends in the order ChooseAudioDriver asks for them, or nothing when it leaves SDL's
// own choice; for tests.
const char* PreferredAudioDrivers();

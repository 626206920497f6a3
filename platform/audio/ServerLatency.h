#pragma once

#include <chrono>

// The sound a PulseAudio-protocol server (PulseAudio, or PipeWire's PulseAudio service) holds
// in hand for the player: its stream's buffer and its sink's together. SDL asks for no more
// than one callback's worth, about 20 ms, and on a busy machine the server's own threads or
// SDL's wake later than that now and then: the server then plays silence in place of part of
// a clip. Beside two compiler jobs 40 ms was enough for PulseAudio but not for PipeWire's
// service; with 60 neither lost sound. A key is heard some 40 ms later than with SDL's own,
// which goes unnoticed in speech; how soon a clip's frames reach the server does not depend
// on it.
inline constexpr std::chrono::milliseconds ServerLatency{60};

// Asks libpulse for ServerLatency through its own variable, PULSE_LATENCY_MSEC, unless the
// user has set it. It changes the environment: call it first thing in main, before any thread
// starts. The program starts no other programs that would inherit it.
void AskForServerLatency();

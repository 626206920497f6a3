#pragma once

#include <chrono>

// The sound a PulseAudio-protocol server (PulseAudio, or PipeWire's PulseAudio service) holds
// in hand for the player: its stream's buffer and its sink's together. The server passes a
// client's data to its sink on an ordinary thread, and on a busy machine that thread, or the
// one that fills the device, now and then goes over 100 ms without running (traced beside two
// compiler jobs: the device waited for data 101 to 139 ms); the sink then plays silence in
// place of part of a clip. With 60 ms in hand about one clip in 300 lost sound that way, with
// 150 none. A clip that cuts off another one is heard after what the server still holds of
// that one, some 125 ms after its key where 60 ms gave 75. The first clip after a pause is
// heard as soon as before (some 20 ms after its key on PulseAudio): SDL fills what the server
// holds at once, from the clip in memory.
inline constexpr std::chrono::milliseconds ServerLatency{150};

// Asks libpulse for ServerLatency through its own variable, PULSE_LATENCY_MSEC, unless the
// user has set it. It changes the environment: call it first thing in main, before any thread
// starts. The program starts no other programs that would inherit it.
void AskForServerLatency();

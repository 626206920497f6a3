#pragma once

#include <chrono>

// The sound a PulseAudio-protocol server (PulseAudio, or PipeWire's PulseAudio service) holds
// in hand for the player: its stream's buffer and its sink's together. The server passes a
// client's data to its sink on an ordinary thread, and on a busy machine that thread, or the
// one that fills the device, now and then goes over 100 ms without running; the sink then plays
// silence in place of part of a clip. With 60 ms in hand about one clip in 300 lost sound that
// way, with 150 none (bench/README.md). A clip that cuts off another is heard at once all the
// same: the player's stream drops what the server holds of the sound it cuts off.
inline constexpr std::chrono::milliseconds ServerLatency{150};

// Asks libpulse for ServerLatency through its own variable, PULSE_LATENCY_MSEC, unless the
// user has set it: the player's own stream asks for it too, and SDL's, on a PulseAudio driver
// the user names, only so. It changes the environment: call it first thing in main, before any
// thread starts. The program starts no other programs that would inherit it.
void askForServerLatency();

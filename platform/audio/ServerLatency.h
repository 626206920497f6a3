#pragma once

#include <chrono>

// The sound a PulseAudio-protocol server holds in hand for the player, enough to cover the late
// wake-ups of a busy machine, whose figures are in bench/README.md. A clip that cuts off
// another is heard at once all the same: the player's stream drops what the server holds.
inline constexpr std::chrono::milliseconds ServerLatency{150};

// Asks libpulse for ServerLatency through its own variable, PULSE_LATENCY_MSEC, unless the
// user has set it: the player's own stream asks for it too, and SDL's, on a PulseAudio driver
// the user names, only so. It changes the environment: call it first thing in main, before any
// thread starts. The program starts no other programs that would inherit it.
void askForServerLatency();

/*
 * Passes ServerLatency to libpulse through PULSE_LATENCY_MSEC, keeping any value the user already
 * set.
 */
#include "platform/audio/ServerLatency.h"

#include <cstdlib>
#include <string>

void askForServerLatency() {
    const std::string milliseconds = std::to_string(ServerLatency.count());
    setenv("PULSE_LATENCY_MSEC", milliseconds.c_str(), /*overwrite=*/0);
}

/*
 * Blocks the calling thread for the given milliseconds; no events are processed meanwhile.
 */
#include "platform/widgets/Sleep.h"

#include <chrono>
#include <thread>

void Sleep(unsigned milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

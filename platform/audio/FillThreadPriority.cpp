#include "platform/audio/FillThreadPriority.h"

#include <SDL_system.h>
#include <SDL_thread.h>

#include <cstring>

#include <sched.h>

namespace {

// SDL's PipeWire back end calls back on an ordinary thread that must run every period; SDL
// raises its other back ends' threads itself (bench/README.md). Not the disk and dummy drivers,
// which pace themselves.
constexpr const char* RaisedDrivers[] = {"pipewire"};

// Any real-time priority runs before all ordinary work, where a nice level did not
// (bench/README.md); the lowest stays below the servers' own threads.
constexpr int FillRealTimePriority = 1;

} // namespace

bool raisesFillThread(const char* driver) {
    if (!driver) return false;
    for (const char* name : RaisedDrivers)
        if (std::strcmp(driver, name) == 0) return true;
    return false;
}

FillPriority raiseFillThread(pid_t thread) {
    sched_param priority{};
    priority.sched_priority = FillRealTimePriority;
    // Children of the program never inherit it.
    if (sched_setscheduler(thread, SCHED_FIFO | SCHED_RESET_ON_FORK, &priority) == 0)
        return FillPriority::RealTime;
    // SDL asks RealtimeKit for the lowest real-time priority at SDL's lowest level.
    if (SDL_LinuxSetThreadPriorityAndPolicy(thread, SDL_THREAD_PRIORITY_LOW, SCHED_RR) == 0)
        return FillPriority::RealTime;
    constexpr int HighestNice = -20; // RealtimeKit grants its own limit instead
    if (SDL_LinuxSetThreadPriority(thread, HighestNice) == 0) return FillPriority::Nice;
    return FillPriority::Unchanged;
}

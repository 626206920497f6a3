#include "platform/audio/FillThreadPriority.h"

#include <SDL_system.h>
#include <SDL_thread.h>

#include <cstring>

#include <sched.h>

namespace {

// SDL's PipeWire back end calls back on a thread loop of its own, which SDL leaves ordinary
// and the server wakes every period (10.7 ms). SDL raises its own audio thread, which the
// PulseAudio back end calls back on, as far as it may; real time there did no better beside
// the 60 ms the server holds in hand (bench/README.md). Not the disk and dummy drivers: their
// threads pace themselves, and SDL_DISKAUDIODELAY=0 makes one spin.
constexpr const char* RaisedDrivers[] = {"pipewire"};

// Woken by the server, the thread at nice -20 waited up to 25 ms for a processor beside
// other programs' work on two processors, and a user without RealtimeKit gets no nice level
// below 0 at all; a real-time thread at any priority runs before all ordinary work. The
// lowest priority is enough, and stays below the servers' own threads.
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

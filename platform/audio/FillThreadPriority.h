#pragma once

#include <sys/types.h>

// How the thread that fills the device's buffer was raised.
enum class FillPriority { RealTime, Nice, Unchanged };

// Whether the program raises the thread that calls back on this SDL audio driver: SDL's
// PipeWire back end calls back on a thread loop of its own that nobody raises.
bool raisesFillThread(const char* driver);

// Raises the thread (a kernel thread id of this process) that fills the device's buffer to
// real-time scheduling at the lowest real-time priority: as a process allowed to itself, or
// through RealtimeKit (the desktop's way for a user's sound threads, by D-Bus, so never from
// the thread itself while it must answer the server). Where neither is allowed, to the
// highest nice level the process or RealtimeKit grants. May take milliseconds.
FillPriority raiseFillThread(pid_t thread);

#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

// When the device asked for data and how much, for a trace of the sound's timing: a stall of
// the thread that fills the device shows as a long wait between two calls. The device's
// callback notes each call without allocating or waiting; the calls are read once the device
// has closed, when the callback no longer runs. Keeps the newest Capacity calls.
class CallbackLog {
public:
    struct Call {
        std::chrono::steady_clock::time_point at;
        int bytes = 0;
    };
    // What a trace is given once a device has closed: its calls, oldest first.
    using Report = std::function<void(const std::vector<Call>&)>;

    explicit CallbackLog(std::size_t capacity);

    void note(const Call& call) noexcept;
    // The calls noted since the last time, oldest first; the log is empty afterwards.
    std::vector<Call> takeAll();

private:
    std::vector<Call> calls; // a ring, allocated once
    std::size_t next = 0;
    bool wrapped = false;
};

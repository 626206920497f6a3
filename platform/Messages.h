#pragma once

#include <cstdint>

// A message posted to a window through the application's queue.
struct TMessage {
    unsigned Msg = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

// A choice from a window menu; WParam carries the entry's command number.
constexpr unsigned WM_SYSCOMMAND = 0x0112;

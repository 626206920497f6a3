#pragma once

#include "runtime/Waits.h"

#include <functional>

// A waited clip waited for as the main window does, serving events meanwhile.
inline void waitServingEvents(const std::function<void()>& work,
                              const std::function<void()>& interrupt) {
    waitServing(work, interrupt);
}

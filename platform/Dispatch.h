#pragma once

#include <exception>
#include <functional>

// Runs program code for an event from the window system. Nothing thrown ever reaches Qt's
// event loop: a failure ends the command and goes to the application's error box.
void Dispatch(const std::function<void()>& action);

#pragma once

#include <exception>
#include <functional>

// Runs program code for an event from the window system. Nothing thrown ever reaches Qt's
// event loop: a failure ends the command and goes to the failure handler.
void dispatch(const std::function<void()>& action);

// What Dispatch hands a failure to (the program installs its error box); with
// none installed a failure is dropped.
using FailureHandler = std::function<void(const std::exception& error)>;
void setFailureHandler(FailureHandler handler);

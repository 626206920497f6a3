#pragma once

#include <exception>
#include <functional>

class QWidget;

// Runs program code for an event from the window system. Nothing thrown ever reaches Qt's
// event loop: a failure ends the command and goes to the failure handler.
void dispatch(const std::function<void()>& action);

// Runs widget's painting. A failure ends the painting, and reaches the failure handler once
// the paint event is over, so that no box opens from within paint; a widget that goes on
// failing to paint reports it once, until it has painted again.
void dispatchPainting(QWidget& widget, const std::function<void()>& paint);

// What dispatch hands a failure to (the program installs its error box); with
// none installed a failure is dropped.
using FailureHandler = std::function<void(const std::exception& error)>;
void setFailureHandler(FailureHandler handler);

#pragma once

#include <chrono>
#include <functional>

class QObject;

// A command that waits (for a clip to play to its end, between the steps of the keypad's roll)
// holds the command, not the window: the UI thread goes on serving the accessibility bus, paint,
// the window manager and the clipboard. No command starts inside another, though: input that
// arrives meanwhile (keys, clicks, wheel turns) and commands asked for by other means (a menu
// choice, a screen reader pressing a key by its action) are held by the application
// (HeldInput), and handed on in the order they came once the wait is over.

// Waits for duration, serving events.
void waitServing(std::chrono::milliseconds duration);

// Runs work, which blocks, on a thread of its own, serving events until it returns. Should the
// application quit meanwhile, interrupt is called on the calling thread to have work return
// soon; a wait begun while the application quits runs no work at all.
void waitServing(const std::function<void()>& work, const std::function<void()>& interrupt);

// Whether a wait is in progress.
bool waiting();

// Runs action now, or once the wait in progress is over.
void runWhenFree(std::function<void()> action);

// Runs command behind the failure guard (dispatch) once the event being handled is done and no
// wait is in progress: a menu's choice after its menu has closed, a screen reader's press of a
// key after its call has returned. Nothing runs if context (the application when none) is
// gone by then.
void queueCommand(std::function<void()> command, QObject* context = nullptr);

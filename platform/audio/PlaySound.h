#pragma once

#include "platform/audio/CallbackLog.h"
#include "platform/audio/SoundService.h"

#include <string>

// Plays a sound by name through the sound service in use. Every request first stops the
// clip still sounding, so clips never overlap. Nothing is reported: a name that is not
// found, or a missing or failing audio device, is silence.
void playSound(const std::string& name, unsigned flags);

// Stops the clip sounding, if any: whoever waits for it returns.
void silenceSound();

// Starts the audio thread, which opens the device in the background; returns at once.
// Optional: the first request starts it too, but starting early has the device open by then.
void startSound();
// Until StartSound, requests that do not wait are kept rather than served, so that opening
// the device and decoding take no processor time from what must come first (the program's
// first frame); StartSound then serves the latest of them.
void holdSound();
// Ends playing, closes the device and leaves audio; every later request is silent. Call it
// before the application goes; the player also stops by itself at exit. Returns within a
// second; false when the audio thread is still held in SDL by a sound server that does not
// answer: then the process must end without running destructors (std::_Exit), which would
// pull the player from under that thread.
bool stopSound();

// For a trace of the sound's timing: each time the device has closed, report is given, on the
// audio thread, the times it asked for data while open, oldest first. Set it before the first
// request.
void traceSoundDevice(CallbackLog::Report report);

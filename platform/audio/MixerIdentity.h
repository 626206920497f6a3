#pragma once

// How the desktop's sound mixer lists the voice: under the program's name and icon, as a
// stream of accessibility feedback (which a desktop may keep audible when it ducks others).
extern const char* const MixerApplicationName;
extern const char* const MixerIconName;
extern const char* const MixerStreamName;
// The role as each protocol spells it.
extern const char* const PulseAudioAccessibilityRole;
extern const char* const PipeWireAccessibilityRole;

// SDL gives libpulse neither icon nor role: libpulse adds what PULSE_PROP holds to the
// program's connection, whose properties the server gives its streams. Sets it unless the user
// has. It changes the environment: call it first thing in main, before any thread starts.
void nameStreamsForPulseAudioMixers();

// Names the stream of the SDL device that opens next, on the back end SDL started (driver).
// Call it once SDL's audio is initialised, before the device opens.
void nameSdlStreamForMixers(const char* driver);

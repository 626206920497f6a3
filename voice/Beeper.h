#pragma once

// Whether clips are heard. The main window sets it on creation; the menu switches it.
extern bool SoundEnabled;

// Plays a clip of the catalogue; any other number asks for the empty name and so plays nothing.
// wait 0 starts the clip and returns, any other value returns when it has ended, the window
// being served meanwhile while its input waits (platform/widgets/HeldInput). Each request cuts
// off the clip still sounding. While SoundEnabled is false no request is made at all, so a clip
// already sounding plays on.
void Beeper(int clip, int wait);

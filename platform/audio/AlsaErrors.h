#pragma once

// alsa-lib reports each failure to find a device on standard error ("ALSA lib pcm.c:...
// Unknown PCM default"), several lines whenever SDL looks for one on a machine that has
// none. For this program a missing device is silence, so alsa-lib is given an error handler
// that says nothing. Does nothing where alsa-lib is not installed; call it from the audio
// thread before SDL's audio is initialised.
void silenceAlsaErrors();

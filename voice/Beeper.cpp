#include "voice/Beeper.h"

#include "platform/audio/PlaySound.h"
#include "voice/ClipNames.h"

bool SoundEnabled = true;

void Beeper(int clip, int wait) {
    if (!SoundEnabled) return;
    PlaySound(ClipName(clip), SoundResource | SoundNoDefault | (wait == 0 ? SoundAsync : 0u));
}

#include "voice/Voice.h"

#include "platform/PlaySound.h"
#include "voice/ClipCatalogue.h"

bool SoundEnabled = true;

void Beeper(int clip, int wait) {
    if (!SoundEnabled) return;
    PlaySound(ClipName(clip), SoundResource | SoundNoDefault | (wait == 0 ? SoundAsync : 0u));
}

void MakeNoise() {
    SoundEnabled = true;
    Beeper(31, 0);
}

void BeSilent() {
    SoundEnabled = false;
}

void PlayClosingSound() {
    PlaySound("RPOP", SoundResource | SoundNoDefault);
}

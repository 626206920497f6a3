#include "voice/Voice.h"

#include "clips/Clips.h"
#include "platform/audio/PlaySound.h"
#include "voice/ClipNames.h"

bool SoundEnabled = true;

void Beeper(int clip, int wait) {
    if (!SoundEnabled) return;
    PlaySound(ClipName(clip), SoundResource | SoundNoDefault | (wait == 0 ? SoundAsync : 0u));
}

void MakeNoise() {
    SoundEnabled = true;
    Beeper(Clip::KeypadRoll, 0); // the voice answers its switching on
}

void BeSilent() {
    SoundEnabled = false;
}

void PlayClosingSound() {
    PlaySound("RPOP", SoundResource | SoundNoDefault);
}

#include "voice/Voice.h"

#include "clips/Clips.h"
#include "platform/audio/PlaySound.h"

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

#include "voice/Voice.h"

#include "platform/audio/PlaySound.h"
#include "voice/ClipNames.h"

bool SoundEnabled = true;

namespace {

// The voice answers its switching on with the keypad roll's clip.
constexpr int VoiceOnClip = 31;

} // namespace

void Beeper(int clip, int wait) {
    if (!SoundEnabled) return;
    PlaySound(ClipName(clip), SoundResource | SoundNoDefault | (wait == 0 ? SoundAsync : 0u));
}

void MakeNoise() {
    SoundEnabled = true;
    Beeper(VoiceOnClip, 0);
}

void BeSilent() {
    SoundEnabled = false;
}

void PlayClosingSound() {
    PlaySound("RPOP", SoundResource | SoundNoDefault);
}

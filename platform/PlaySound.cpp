/*
 * Named sounds go to whichever sound service is current; start, hold and stop act on the audio
 * player itself.
 */
#include "platform/PlaySound.h"

#include "platform/AudioPlayer.h"
#include "platform/SoundService.h"

void PlaySound(const std::string& name, unsigned flags) {
    CurrentSoundService().Play(name, flags);
}

void StartSound() {
    TheAudioPlayer().Start();
}

void HoldSound() {
    TheAudioPlayer().Hold();
}

void StopSound() {
    TheAudioPlayer().Stop();
}

#include "platform/audio/PlaySound.h"

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/SoundService.h"

#include <utility>

void PlaySound(const std::string& name, unsigned flags) {
    SoundService* installed = InstalledSoundService();
    (installed ? *installed : TheAudioPlayer()).Play(name, flags);
}

void SilenceSound() {
    // A request for nothing stops what sounds, as every request does.
    PlaySound({}, SoundAsync);
}

void StartSound() {
    TheAudioPlayer().Start();
}

void HoldSound() {
    TheAudioPlayer().Hold();
}

bool StopSound() {
    return TheAudioPlayer().Stop();
}

void TraceSoundDevice(CallbackLog::Report report) {
    TheAudioPlayer().ReportCallbacks(std::move(report));
}

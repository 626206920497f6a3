/*
 * Routes sound requests. play goes to an installed sound service when there is one, or else to the
 * shared audio player, which takes every other call.
 */
#include "platform/audio/PlaySound.h"

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/SoundService.h"

#include <utility>

void playSound(const std::string& name, unsigned flags) {
    // Checked on each call, so a service installed later takes over.
    SoundService* installed = installedSoundService();
    (installed ? *installed : theAudioPlayer()).play(name, flags);
}

void silenceSound() {
    // A request for nothing stops what sounds, as every request does.
    playSound({}, SoundAsync);
}

void startSound() {
    theAudioPlayer().start();
}

void holdSound() {
    theAudioPlayer().hold();
}

bool stopSound() {
    return theAudioPlayer().stop();
}

void traceSoundDevice(CallbackLog::Report report) {
    theAudioPlayer().reportCallbacks(std::move(report));
}

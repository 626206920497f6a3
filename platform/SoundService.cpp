/*
 * The installed service sits in a file-local pointer; while it is null, the static audio player,
 * made on first call, serves instead.
 */
#include "platform/SoundService.h"

#include "platform/AudioPlayer.h"

namespace {

SoundService* Installed = nullptr;

} // namespace

AudioPlayer& TheAudioPlayer() {
    static AudioPlayer player;
    return player;
}

SoundService& CurrentSoundService() {
    return Installed ? *Installed : TheAudioPlayer();
}

void SetSoundService(SoundService* service) {
    Installed = service;
}

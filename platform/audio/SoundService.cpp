#include "platform/audio/SoundService.h"

namespace {

SoundService* Installed = nullptr;

} // namespace

SoundService* InstalledSoundService() {
    return Installed;
}

void SetSoundService(SoundService* service) {
    Installed = service;
}

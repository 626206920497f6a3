/*
 * Holds one process-wide SoundService pointer, null until set; it owns nothing.
 */
#include "platform/audio/SoundService.h"

namespace {

SoundService* installed = nullptr;

} // namespace

SoundService* installedSoundService() {
    return installed;
}

void setSoundService(SoundService* service) {
    // Replacing the service deletes nothing; the caller keeps the object alive while installed.
    installed = service;
}

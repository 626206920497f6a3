/*
 * Chooses the output: a PipeWire device when PipeWire's own protocol is chosen and its library
 * loads, otherwise SDL's default device.
 */
#include "platform/audio/SoundDevice.h"

#include "platform/audio/AudioDriverChoice.h"
#include "platform/audio/PipeWireLibrary.h"
#include "platform/audio/PipeWireSoundDevice.h"
#include "platform/audio/SdlSoundDevice.h"

std::unique_ptr<SoundDevice> OpenSoundDevice(const SDL_AudioSpec& wanted) {
    if (PlaysOnPipeWiresOwnProtocol())
        if (std::unique_ptr<const PipeWireLibrary> pw = LoadPipeWire())
            return OpenPipeWireSoundDevice(std::move(pw), wanted);
    // Also reached when PipeWire is chosen but its library fails to load.
    return OpenSdlSoundDevice(wanted);
}

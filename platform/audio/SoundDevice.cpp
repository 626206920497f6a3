#include "platform/audio/SoundDevice.h"

#include "platform/audio/AudioDriverChoice.h"
#include "platform/audio/PipeWireLibrary.h"
#include "platform/audio/PipeWireSoundDevice.h"
#include "platform/audio/SdlSoundDevice.h"

std::unique_ptr<SoundDevice> OpenSoundDevice(const SDL_AudioSpec& wanted) {
    if (PlaysOnPipeWiresOwnProtocol())
        if (const PipeWireLibrary* pw = LoadPipeWire()) return OpenPipeWireSoundDevice(*pw, wanted);
    return OpenSdlSoundDevice(wanted);
}

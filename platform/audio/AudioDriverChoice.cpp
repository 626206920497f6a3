#include "platform/audio/AudioDriverChoice.h"

#include "platform/audio/PipeWireLibrary.h"
#include "platform/audio/PipeWireSoundDevice.h"
#include "platform/audio/SdlSoundDevice.h"

#include <cstdlib>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether a server listens on the Unix socket at path; a server that died leaves its socket
// file behind.
bool Listens(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    const bool connected =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

// Where libpipewire connects by default.
std::string PipeWireSocket() {
    std::string name = IsSet("PIPEWIRE_REMOTE") ? Variable("PIPEWIRE_REMOTE") : "pipewire-0";
    if (name.front() == '/') return name;
    const std::string folder = IsSet("PIPEWIRE_RUNTIME_DIR") ? Variable("PIPEWIRE_RUNTIME_DIR")
                                                             : Variable("XDG_RUNTIME_DIR");
    return folder.empty() ? "" : folder + "/" + name;
}

// Where libpulse connects by default: PulseAudio's socket, or PipeWire's PulseAudio service's.
std::string PulseAudioSocket() {
    const std::string folder = IsSet("PULSE_RUNTIME_PATH") ? Variable("PULSE_RUNTIME_PATH")
                                                           : Variable("XDG_RUNTIME_DIR") + "/pulse";
    return folder + "/native";
}

} // namespace

bool PlaysOnPipeWiresOwnProtocol() {
    if (IsSet("SDL_AUDIODRIVER") || IsSet("PULSE_SERVER")) return false;
    return Listens(PipeWireSocket()) && !Listens(PulseAudioSocket());
}

std::unique_ptr<SoundDevice> OpenSoundDevice(const SDL_AudioSpec& wanted) {
    if (PlaysOnPipeWiresOwnProtocol())
        if (std::unique_ptr<const PipeWireLibrary> pw = LoadPipeWire())
            return OpenPipeWireSoundDevice(std::move(pw), wanted);
    return OpenSdlSoundDevice(wanted);
}

#include "platform/audio/AudioDriverChoice.h"

#include "platform/audio/PipeWireLibrary.h"
#include "platform/audio/PipeWireSoundDevice.h"
#include "platform/audio/PulseLibrary.h"
#include "platform/audio/PulseSoundDevice.h"
#include "platform/audio/SdlSoundDevice.h"
#include "platform/audio/ServerLatency.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The process that listens on the Unix socket at path: nothing where no server listens (a
// server that died leaves its socket file behind), 0 where its process is not told.
std::optional<pid_t> listener(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path) return std::nullopt;
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return std::nullopt;
    std::optional<pid_t> listener;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        ucred credentials{};
        socklen_t size = sizeof credentials;
        const bool told = getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0;
        listener = told ? credentials.pid : 0;
    }
    ::close(socket);
    return listener;
}

bool listens(const std::string& path) {
    return listener(path).has_value();
}

// Where libpipewire connects by default.
std::string pipeWireSocket() {
    std::string name = isSet("PIPEWIRE_REMOTE") ? variable("PIPEWIRE_REMOTE") : "pipewire-0";
    if (name.front() == '/') return name;
    const std::string folder = isSet("PIPEWIRE_RUNTIME_DIR") ? variable("PIPEWIRE_RUNTIME_DIR")
                                                             : variable("XDG_RUNTIME_DIR");
    return folder.empty() ? "" : folder + "/" + name;
}

// Where libpulse connects by default: PulseAudio's socket, or PipeWire's PulseAudio service's.
std::string pulseAudioSocket() {
    const std::string folder = isSet("PULSE_RUNTIME_PATH") ? variable("PULSE_RUNTIME_PATH")
                                                           : variable("XDG_RUNTIME_DIR") + "/pulse";
    return folder + "/native";
}

// The name of the process that listens on the Unix socket at path (PipeWire serves the
// PulseAudio protocol as "pipewire-pulse", or from the daemon itself); empty where no server
// listens or its process cannot be read.
std::string listenersName(const std::string& path) {
    const std::optional<pid_t> pid = listener(path);
    if (!pid || *pid <= 0) return "";
    std::ifstream comm("/proc/" + std::to_string(*pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name.empty() ? " " : name; // a server whose name is hidden still listens
}

bool isPipeWire(const std::string& processName) {
    return processName.rfind("pipewire", 0) == 0;
}

} // namespace

SoundRoute chooseSoundRoute() {
    if (isSet("SDL_AUDIODRIVER")) return SoundRoute::Sdl;
    if (isSet("PULSE_SERVER")) return SoundRoute::PulseAudioStream;
    const bool pipeWire = listens(pipeWireSocket());
    const std::string pulseServer = listenersName(pulseAudioSocket());
    if (!pulseServer.empty())
        return pipeWire && isPipeWire(pulseServer) ? SoundRoute::PipeWireStream
                                                   : SoundRoute::PulseAudioStream;
    return pipeWire ? SoundRoute::PipeWireStream : SoundRoute::Sdl;
}

std::unique_ptr<SoundDevice> openSoundDevice(const SDL_AudioSpec& wanted) {
    switch (chooseSoundRoute()) {
    case SoundRoute::PipeWireStream:
        if (std::unique_ptr<const PipeWireLibrary> pw = loadPipeWire())
            return openPipeWireSoundDevice(std::move(pw), wanted);
        break;
    case SoundRoute::PulseAudioStream:
        if (std::unique_ptr<const PulseLibrary> pa = loadPulse())
            return openPulseSoundDevice(std::move(pa), wanted, ServerLatency);
        break;
    case SoundRoute::Sdl:
        break;
    }
    return openSdlSoundDevice(wanted);
}

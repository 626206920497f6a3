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

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The process that listens on the Unix socket at path: nothing where no server listens (a
// server that died leaves its socket file behind), 0 where its process is not told.
std::optional<pid_t> Listener(const std::string& path) {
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

bool Listens(const std::string& path) {
    return Listener(path).has_value();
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

// The name of the process that listens on the Unix socket at path (PipeWire serves the
// PulseAudio protocol as "pipewire-pulse", or from the daemon itself); empty where no server
// listens or its process cannot be read.
std::string ListenersName(const std::string& path) {
    const std::optional<pid_t> listener = Listener(path);
    if (!listener || *listener <= 0) return "";
    std::ifstream comm("/proc/" + std::to_string(*listener) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name.empty() ? " " : name; // a server whose name is hidden still listens
}

bool IsPipeWire(const std::string& processName) {
    return processName.rfind("pipewire", 0) == 0;
}

} // namespace

SoundRoute ChooseSoundRoute() {
    if (IsSet("SDL_AUDIODRIVER")) return SoundRoute::Sdl;
    if (IsSet("PULSE_SERVER")) return SoundRoute::PulseAudioStream;
    const bool pipeWire = Listens(PipeWireSocket());
    const std::string pulseServer = ListenersName(PulseAudioSocket());
    if (!pulseServer.empty())
        return pipeWire && IsPipeWire(pulseServer) ? SoundRoute::PipeWireStream
                                                   : SoundRoute::PulseAudioStream;
    return pipeWire ? SoundRoute::PipeWireStream : SoundRoute::Sdl;
}

std::unique_ptr<SoundDevice> OpenSoundDevice(const SDL_AudioSpec& wanted) {
    switch (ChooseSoundRoute()) {
    case SoundRoute::PipeWireStream:
        if (std::unique_ptr<const PipeWireLibrary> pw = LoadPipeWire())
            return OpenPipeWireSoundDevice(std::move(pw), wanted);
        break;
    case SoundRoute::PulseAudioStream:
        if (std::unique_ptr<const PulseLibrary> pa = LoadPulse())
            return OpenPulseSoundDevice(std::move(pa), wanted, ServerLatency);
        break;
    case SoundRoute::Sdl:
        break;
    }
    return OpenSdlSoundDevice(wanted);
}

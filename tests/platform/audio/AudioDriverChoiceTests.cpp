#include "platform/audio/AudioDriverChoice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A runtime folder as a desktop session has one, with the environment pointing at it; the
// variables the choice reads are restored afterwards.
class Session {
public:
    Session() {
        for (const char* name : Variables) {
            const char* value = std::getenv(name);
            saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit().constData(), 1);
    }
    ~Session() {
        for (int listener : listeners)
            close(listener);
        for (std::size_t i = 0; i < std::size(Variables); ++i)
            saved[i] ? setenv(Variables[i], saved[i]->c_str(), 1) : unsetenv(Variables[i]);
    }

    // PipeWire's socket; listening, or left behind by a server that ended.
    void pipeWireSocket(bool listening) { socket("pipewire-0", listening); }
    // The PulseAudio protocol's socket, as PulseAudio or PipeWire's PulseAudio service serves it.
    void pulseAudioSocket(bool listening) {
        ASSERT_TRUE(QDir(runtime.path()).mkpath("pulse"));
        socket("pulse/native", listening);
    }

private:
    static constexpr const char* Variables[] = {"XDG_RUNTIME_DIR", "SDL_AUDIODRIVER",
                                                "PULSE_SERVER",    "PULSE_RUNTIME_PATH",
                                                "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR"};
    void socket(const char* name, bool listening) {
        const std::string path = runtime.filePath(QString::fromLatin1(name)).toStdString();
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, path.size());
        ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        if (listening) {
            ASSERT_EQ(listen(listener, 1), 0);
            listeners.push_back(listener);
        } else {
            close(listener); // the file stays
        }
    }

    std::vector<std::optional<std::string>> saved;
    QTemporaryDir runtime;
    std::vector<int> listeners;
};

// The name this process shows (/proc/PID/comm) while it lives: the PulseAudio protocol's
// server as the choice sees it.
class ProcessName {
public:
    explicit ProcessName(const char* name) {
        prctl(PR_GET_NAME, saved);
        prctl(PR_SET_NAME, name);
    }
    ~ProcessName() { prctl(PR_SET_NAME, saved); }

private:
    char saved[17] = {};
};

struct RouteCase {
    const char* what;
    bool pipeWire;           // PipeWire's socket listens
    const char* pulseServer; // the name of the process serving PulseAudio's socket, if any
    const char* variable;    // set by the user
    SoundRoute route;
};

void PrintTo(const RouteCase& c, std::ostream* out) {
    *out << c.what;
}

class RouteTest : public testing::TestWithParam<RouteCase> {};

TEST_P(RouteTest, FollowsTheServersThatListen) {
    const RouteCase& c = GetParam();
    Session session;
    session.pipeWireSocket(c.pipeWire);
    std::optional<ProcessName> server;
    if (c.pulseServer) {
        server.emplace(c.pulseServer);
        session.pulseAudioSocket(true);
    }
    if (c.variable) setenv(c.variable, "pulseaudio", 1);
    EXPECT_EQ(chooseSoundRoute(), c.route);
}

INSTANTIATE_TEST_SUITE_P(
    AudioDriverChoice, RouteTest,
    testing::Values(
        RouteCase{"native PipeWire", true, nullptr, nullptr, SoundRoute::PipeWireStream},
        RouteCase{"PipeWire with its PulseAudio service", true, "pipewire-pulse", nullptr,
                  SoundRoute::PipeWireStream},
        RouteCase{"PipeWire serving PulseAudio from the daemon", true, "pipewire", nullptr,
                  SoundRoute::PipeWireStream},
        RouteCase{"PulseAudio beside PipeWire", true, "pulseaudio", nullptr,
                  SoundRoute::PulseAudioStream},
        RouteCase{"PulseAudio alone", false, "pulseaudio", nullptr, SoundRoute::PulseAudioStream},
        RouteCase{"a PulseAudio server the user names", true, nullptr, "PULSE_SERVER",
                  SoundRoute::PulseAudioStream},
        RouteCase{"a driver the user names", true, "pipewire-pulse", "SDL_AUDIODRIVER",
                  SoundRoute::Sdl},
        RouteCase{"no sound server", false, nullptr, nullptr, SoundRoute::Sdl}));

// A socket left behind by a server that ended serves nothing.
TEST(AudioDriverChoice, SocketsLeftBehindServeNothing) {
    for (const bool pipeWire : {false, true}) {
        Session session;
        session.pipeWireSocket(pipeWire);
        session.pulseAudioSocket(false);
        EXPECT_EQ(chooseSoundRoute(), pipeWire ? SoundRoute::PipeWireStream : SoundRoute::Sdl);
    }
}

} // namespace

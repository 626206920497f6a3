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
            Saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        setenv("XDG_RUNTIME_DIR", Runtime.path().toLocal8Bit().constData(), 1);
    }
    ~Session() {
        for (int listener : Listeners)
            close(listener);
        for (std::size_t i = 0; i < std::size(Variables); ++i)
            Saved[i] ? setenv(Variables[i], Saved[i]->c_str(), 1) : unsetenv(Variables[i]);
    }

    // PipeWire's socket; listening, or left behind by a server that ended.
    void PipeWireSocket(bool listening) { Socket("pipewire-0", listening); }
    // The PulseAudio protocol's socket, as PulseAudio or PipeWire's PulseAudio service serves it.
    void PulseAudioSocket(bool listening) {
        ASSERT_TRUE(QDir(Runtime.path()).mkpath("pulse"));
        Socket("pulse/native", listening);
    }

private:
    static constexpr const char* Variables[] = {"XDG_RUNTIME_DIR", "SDL_AUDIODRIVER",
                                                "PULSE_SERVER",    "PULSE_RUNTIME_PATH",
                                                "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR"};
    void Socket(const char* name, bool listening) {
        const std::string path = Runtime.filePath(QString::fromLatin1(name)).toStdString();
        const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, path.size());
        ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        if (listening) {
            ASSERT_EQ(listen(listener, 1), 0);
            Listeners.push_back(listener);
        } else {
            close(listener); // the file stays
        }
    }

    std::vector<std::optional<std::string>> Saved;
    QTemporaryDir Runtime;
    std::vector<int> Listeners;
};

// The name this process shows (/proc/PID/comm) while it lives: the PulseAudio protocol's
// server as the choice sees it.
class ProcessName {
public:
    explicit ProcessName(const char* name) {
        prctl(PR_GET_NAME, Saved);
        prctl(PR_SET_NAME, name);
    }
    ~ProcessName() { prctl(PR_SET_NAME, Saved); }

private:
    char Saved[17] = {};
};

struct RouteCase {
    const char* What;
    bool PipeWire;           // PipeWire's socket listens
    const char* PulseServer; // the name of the process serving PulseAudio's socket, if any
    const char* Variable;    // set by the user
    SoundRoute Route;
};

void PrintTo(const RouteCase& c, std::ostream* out) {
    *out << c.What;
}

class RouteTest : public testing::TestWithParam<RouteCase> {};

TEST_P(RouteTest, FollowsTheServersThatListen) {
    const RouteCase& c = GetParam();
    Session session;
    session.PipeWireSocket(c.PipeWire);
    std::optional<ProcessName> server;
    if (c.PulseServer) {
        server.emplace(c.PulseServer);
        session.PulseAudioSocket(true);
    }
    if (c.Variable) setenv(c.Variable, "pulseaudio", 1);
    EXPECT_EQ(ChooseSoundRoute(), c.Route);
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
        session.PipeWireSocket(pipeWire);
        session.PulseAudioSocket(false);
        EXPECT_EQ(ChooseSoundRoute(), pipeWire ? SoundRoute::PipeWireStream : SoundRoute::Sdl);
    }
}

} // namespace

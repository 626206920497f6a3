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
        if (Listener >= 0) close(Listener);
        for (std::size_t i = 0; i < std::size(Variables); ++i)
            Saved[i] ? setenv(Variables[i], Saved[i]->c_str(), 1) : unsetenv(Variables[i]);
    }

    // PipeWire's socket; listening, or left behind by a server that ended.
    void PipeWireSocket(bool listening) {
        const std::string path = Runtime.filePath("pipewire-0").toStdString();
        Listener = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, path.size());
        ASSERT_EQ(bind(Listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        if (listening)
            ASSERT_EQ(listen(Listener, 1), 0);
        else
            close(Listener), Listener = -1; // the file stays
    }
    // The process id file PulseAudio writes beside its socket, naming this process.
    void PulsePidFile() {
        ASSERT_TRUE(QDir(Runtime.path()).mkpath("pulse"));
        QFile file(Runtime.filePath("pulse/pid"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(getpid()) + "\n");
    }

private:
    static constexpr const char* Variables[] = {"XDG_RUNTIME_DIR", "SDL_AUDIODRIVER",
                                                "PULSE_SERVER",    "PULSE_RUNTIME_PATH",
                                                "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR"};
    std::vector<std::optional<std::string>> Saved;
    QTemporaryDir Runtime;
    int Listener = -1;
};

// This process, renamed as the server it stands for in the pid file.
class NamedProcess {
public:
    explicit NamedProcess(const char* name) {
        prctl(PR_GET_NAME, Saved);
        prctl(PR_SET_NAME, name);
    }
    ~NamedProcess() { prctl(PR_SET_NAME, Saved); }

private:
    char Saved[17] = {};
};

bool PrefersPipeWire() {
    const char* drivers = PreferredAudioDrivers();
    return drivers && std::string(drivers).rfind("pipewire,", 0) == 0;
}

TEST(AudioDriverChoice, PipeWireFirstWhereAPipeWireServerListens) {
    Session session;
    session.PipeWireSocket(true);
    EXPECT_TRUE(PrefersPipeWire());
    // PipeWire's PulseAudio service may write a pid file of its own.
    session.PulsePidFile();
    NamedProcess service("pipewire-pulse");
    EXPECT_TRUE(PrefersPipeWire());
}

TEST(AudioDriverChoice, SdlsOwnOrderOtherwise) {
    struct Case {
        const char* What;
        bool Listening;
        const char* Variable;
        bool PulseAudioRuns;
    };
    const Case cases[] = {
        {"no PipeWire server", false, nullptr, false},
        {"a driver the user names", true, "SDL_AUDIODRIVER", false},
        {"a PulseAudio server the user names", true, "PULSE_SERVER", false},
        {"PulseAudio itself runs beside PipeWire", true, nullptr, true},
    };
    for (const Case& c : cases) {
        Session session;
        session.PipeWireSocket(c.Listening);
        if (c.Variable) setenv(c.Variable, "pulseaudio", 1);
        if (c.PulseAudioRuns) session.PulsePidFile();
        NamedProcess server(c.PulseAudioRuns ? "pulseaudio" : "tests");
        EXPECT_EQ(PreferredAudioDrivers(), nullptr) << c.What;
    }
}

} // namespace

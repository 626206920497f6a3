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

TEST(AudioDriverChoice, PipeWiresOwnProtocolWhereOnlyItIsServed) {
    Session session;
    session.PipeWireSocket(true);
    EXPECT_TRUE(PlaysOnPipeWiresOwnProtocol());
    // A PulseAudio socket left behind by a service that ended serves nothing.
    session.PulseAudioSocket(false);
    EXPECT_TRUE(PlaysOnPipeWiresOwnProtocol());
}

TEST(AudioDriverChoice, SdlOtherwise) {
    struct Case {
        const char* What;
        bool Listening;
        const char* Variable;
        bool PulseAudioProtocol;
    };
    const Case cases[] = {
        {"no PipeWire server", false, nullptr, false},
        {"a driver the user names", true, "SDL_AUDIODRIVER", false},
        {"a PulseAudio server the user names", true, "PULSE_SERVER", false},
        {"PipeWire's PulseAudio service, or PulseAudio itself, beside PipeWire", true, nullptr,
         true},
    };
    for (const Case& c : cases) {
        Session session;
        session.PipeWireSocket(c.Listening);
        if (c.Variable) setenv(c.Variable, "pulseaudio", 1);
        if (c.PulseAudioProtocol) session.PulseAudioSocket(true);
        EXPECT_FALSE(PlaysOnPipeWiresOwnProtocol()) << c.What;
    }
}

} // namespace

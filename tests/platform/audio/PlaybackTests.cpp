#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/SoundResources.h"
#include "platform/audio/SoundService.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr unsigned Async = SoundResource | SoundNoDefault | SoundAsync;
constexpr unsigned Waited = SoundResource | SoundNoDefault;
constexpr auto Patience = 10s; // only a broken player comes near it

bool hasStarted(const PlaybackRecord& record) {
    return record.started > 0;
}

bool isClosed(const PlaybackRecord& record) {
    return record.closed == record.opened && record.opened > 0;
}

// Device output cut into frames of the device's format.
struct Frames {
    const std::uint8_t* bytes;
    std::size_t count, size;
    std::uint8_t silence;

    template <class Container>
    Frames(const Container& bytes, const SDL_AudioSpec& format)
        : bytes(bytes.data()), count(bytes.size() / frameBytes(format)), size(frameBytes(format)),
          silence(format.silence) {}

    bool silent(std::size_t frame) const {
        for (std::size_t i = 0; i < size; ++i)
            if (bytes[frame * size + i] != silence) return false;
        return true;
    }
    std::size_t firstSound(std::size_t from = 0) const {
        while (from < count && silent(from))
            ++from;
        return from;
    }
    bool same(std::size_t frame, const Frames& other, std::size_t otherFrame) const {
        return std::memcmp(bytes + frame * size, other.bytes + otherFrame * size, size) == 0;
    }
};

std::vector<std::uint8_t> readFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// SDL's disk driver writes what the device is handed to a file, paced like a real device
// (an unpaced disk device would write silence as fast as it can while no clip plays); each
// time the device opens, the file starts anew.
struct DiskDevice {
    QTemporaryDir folder;
    QString output = folder.filePath("device.raw");

    DiskDevice() {
        EXPECT_TRUE(folder.isValid());
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.toLocal8Bit().constData(), 1);
    }
};

// Whether the device wrote the clip whole and nothing else.
void expectOnlyClip(const QString& output, const char* name, const SDL_AudioSpec& format) {
    const std::shared_ptr<const AudioClip> clip = decodeClip(findSoundResource(name), format);
    ASSERT_TRUE(clip);
    const std::vector<std::uint8_t> written = readFile(output);
    const Frames device(written, format), samples(clip->samples, format);
    const std::size_t lead = samples.firstSound(), sound = device.firstSound();
    ASSERT_GE(sound, lead) << name << " is not on the device";
    const std::size_t start = sound - lead;
    ASSERT_LE(start + samples.count, device.count) << name << " is not all there";
    std::size_t differing = 0;
    for (std::size_t i = 0; i < samples.count; ++i)
        differing += !device.same(start + i, samples, i);
    EXPECT_EQ(differing, 0u) << name;
    EXPECT_EQ(device.firstSound(start + samples.count), device.count) << "sound after " << name;
}

// Where the device's frames match the clip's from its first sound to its end, followed only by
// silence; count when they match nowhere.
std::size_t whereHeard(const Frames& device, const Frames& clip) {
    const std::size_t lead = clip.firstSound(), sound = clip.count - lead;
    for (std::size_t at = device.firstSound(); at + sound <= device.count;
         at = device.firstSound(at + 1)) {
        std::size_t i = 0;
        while (i < sound && device.same(at + i, clip, lead + i))
            ++i;
        if (i == sound && device.firstSound(at + sound) == device.count) return at;
    }
    return device.count;
}

TEST(AudioPlayback, NextRequestCutsOffAClipAndAWaitedClipComesOutWhole) {
    DiskDevice disk;
    const QString& output = disk.output;

    AudioPlayer player;
    player.play("R33", Async); // 1110 ms: long enough to be cut off
    ASSERT_TRUE(player.waitFor(hasStarted, Patience));
    player.play("R32", Waited); // 49 ms
    const PlaybackRecord record = player.record();
    EXPECT_EQ(record.started, 2u);
    EXPECT_EQ(record.cutOff, 1u);
    EXPECT_EQ(record.ended, 1u) << "the waited request returned before its clip ended";
    const std::optional<SDL_AudioSpec> format = player.deviceFormat();
    ASSERT_TRUE(format);
    player.stop();

    const std::shared_ptr<const AudioClip> first = decodeClip(findSoundResource("R33"), *format);
    const std::shared_ptr<const AudioClip> second = decodeClip(findSoundResource("R32"), *format);
    ASSERT_TRUE(first && second);
    const std::vector<std::uint8_t> written = readFile(output);
    const Frames device(written, *format), a(first->samples, *format), b(second->samples, *format);

    // The first clip from its start, until it was cut off.
    const std::size_t aLead = a.firstSound(), aStart = device.firstSound() - aLead;
    ASSERT_GE(device.firstSound(), aLead);
    std::size_t played = 0;
    while (played < a.count && aStart + played < device.count &&
           device.same(aStart + played, a, played))
        ++played;
    EXPECT_GT(played, aLead);
    EXPECT_LT(played, a.count);

    // Then the whole second clip from its first sound (it cuts in), then silence: nothing
    // overlaps.
    const std::size_t bSound = whereHeard(device, b);
    ASSERT_LT(bSound, device.count) << "the second clip is not heard whole";
    EXPECT_GE(bSound, aStart + played);
}

// A clip that cuts in is heard from its first sound, its leading silence (12 ms in a key's
// clip) skipped; the next clip of a read-out keeps it. The device takes a new clip at the start
// of a call for data, and the disk driver writes each call's buffer whole, so where the clip's
// sound lies against the calls' buffers shows where it started.
TEST(AudioPlayback, AClipThatCutsInStartsAtItsSoundAndAReadOutsNextClipKeepsItsLead) {
    struct Case {
        const char* what;
        const char* before; // played first, nothing when empty
        unsigned beforeFlags;
        unsigned flags; // of the key's clip, R01, played next
        bool keepsLead;
    };
    const Case cases[] = {
        {"a key's clip, the device just opened", "", 0, Async, false},
        {"a key's clip cutting off a sounding clip", "R33", Async, Async, false},
        {"the equals key's waited clip cutting off a sounding clip", "R33", Async, Waited, false},
        {"a read-out's next clip, after a waited clip", "R32", Waited, Waited, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiskDevice disk;
        AudioPlayer player;
        if (*c.before) {
            player.play(c.before, c.beforeFlags);
            ASSERT_TRUE(player.waitFor(hasStarted, Patience));
        }
        const std::uint64_t ended = player.record().ended;
        player.play("R01", c.flags);
        ASSERT_TRUE(
            player.waitFor([&](const PlaybackRecord& r) { return r.ended > ended; }, Patience));
        const std::optional<SDL_AudioSpec> format = player.deviceFormat();
        ASSERT_TRUE(format);
        player.stop();

        const std::shared_ptr<const AudioClip> decoded =
            decodeClip(findSoundResource("R01"), *format);
        ASSERT_TRUE(decoded);
        const std::vector<std::uint8_t> written = readFile(disk.output);
        const Frames device(written, *format), clip(decoded->samples, *format);
        const std::size_t lead = clip.firstSound(), perCall = format->samples;
        ASSERT_NE(lead % perCall, 0u) << "the clip's lead cannot be told from a call's start";
        const std::size_t sound = whereHeard(device, clip);
        ASSERT_LT(sound, device.count) << "the clip is not heard whole";
        if (c.keepsLead) {
            ASSERT_GE(sound, lead);
            EXPECT_EQ((sound - lead) % perCall, 0u) << "its silence was not played whole";
        } else {
            EXPECT_EQ(sound % perCall, 0u) << "its sound did not start the device's buffer";
        }
    }
}

TEST(AudioPlayback, UnknownNamesSoundNothingReturnAtOnceAndStillCutOff) {
    setenv("SDL_AUDIODRIVER", "dummy", 1); // paced like a real device, writes nothing
    AudioPlayer player;
    player.play("R33", Async);
    ASSERT_TRUE(player.waitFor(hasStarted, Patience));
    for (const char* name : {"RPOP", "R37", ""})
        player.play(name, Waited);
    player.play("R00", Waited & ~SoundResource); // only resources are looked up
    const PlaybackRecord record = player.record();
    EXPECT_EQ(record.started, 1u);
    EXPECT_EQ(record.cutOff, 1u);
    EXPECT_EQ(record.ended, 0u);
}

TEST(AudioPlayback, NoAudioDeviceIsSilenceAndNoWaitedRequestHangs) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioPlayer player;
    player.play("R00", Waited); // while the device is still being looked for
    player.play("R01", Waited); // and once it is known to be missing
    player.play("R02", Async);
    EXPECT_EQ(player.record().started, 0u);
    EXPECT_FALSE(player.deviceFormat());
}

TEST(AudioPlayback, StoppedPlayerIsSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioPlayer player;
    player.start();
    player.stop();
    player.play("R00", Waited);
    player.stop();
    EXPECT_EQ(player.record().started, 0u);
}

// Idle, the device is closed, so that neither SDL's audio thread nor a sound server's stream
// stays busy; the next request opens it again, and its clip is heard whole.
TEST(AudioPlayback, IdleDeviceClosesAndTheNextRequestOpensItAgain) {
    DiskDevice disk;
    AudioPlayer player;
    player.play("R32", Waited);
    ASSERT_TRUE(player.waitFor(isClosed, AudioPlayer::IdleDelay + Patience));
    PlaybackRecord record = player.record();
    EXPECT_EQ(record.opened, 1u);
    EXPECT_GE(record.lastClose - record.lastSound, AudioPlayer::IdleDelay)
        << "closed while it had sounded only just before";

    player.play("R34", Waited);
    record = player.record();
    EXPECT_EQ(record.opened, 2u);
    EXPECT_EQ(record.started, 2u);
    EXPECT_EQ(record.ended, 2u) << "the waited request returned before its clip ended";
    const std::optional<SDL_AudioSpec> format = player.deviceFormat();
    ASSERT_TRUE(format);
    player.stop();
    EXPECT_EQ(player.record().closed, 2u);
    expectOnlyClip(disk.output, "R34", *format);
}

TEST(AudioPlayback, TracedDeviceReportsItsCallsForDataOnceClosed) {
    DiskDevice disk;
    AudioPlayer player;
    std::mutex guard; // the calls are reported on the player's thread
    std::vector<CallbackLog::Call> reported;
    player.reportCallbacks([&](const std::vector<CallbackLog::Call>& calls) {
        std::lock_guard lock(guard);
        reported.insert(reported.end(), calls.begin(), calls.end());
    });
    const auto before = std::chrono::steady_clock::now();
    player.play("R32", Waited);
    ASSERT_TRUE(player.waitFor(isClosed, AudioPlayer::IdleDelay + Patience));
    const std::optional<SDL_AudioSpec> format = player.deviceFormat();
    ASSERT_TRUE(format);
    const std::shared_ptr<const AudioClip> clip = decodeClip(findSoundResource("R32"), *format);
    ASSERT_TRUE(clip);

    std::lock_guard lock(guard);
    ASSERT_FALSE(reported.empty());
    EXPECT_GE(reported.front().at, before);
    EXPECT_LE(reported.back().at, player.record().lastClose);
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < reported.size(); ++i) {
        if (i > 0) {
            EXPECT_LE(reported[i - 1].at, reported[i].at) << "call " << i;
        }
        EXPECT_EQ(reported[i].bytes, int(format->size)) << "call " << i;
        bytes += std::size_t(reported[i].bytes);
    }
    // The device asked for the whole clip, and wrote no more than it was handed (silence
    // before SDL starts calling back is written too).
    EXPECT_GE(bytes, clip->samples.size());
    EXPECT_LE(bytes, readFile(disk.output).size());
}

TEST(AudioPlayback, DeviceThatFailedToOpenIsLookedForAgainOnTheNextRequest) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioPlayer player;
    player.play("R00", Waited); // returns once no device was found
    EXPECT_EQ(player.record().opened, 0u);

    // The device is back: the next request opens it and is heard, though nobody waits for it,
    // since the player could not know that the device is back.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    player.play("R32", Waited);
    ASSERT_TRUE(player.waitFor([](const PlaybackRecord& r) { return r.ended == 1; }, Patience));
    player.play("R34", Waited); // and once it is open again, waited requests wait
    const PlaybackRecord record = player.record();
    EXPECT_EQ(record.opened, 1u);
    EXPECT_EQ(record.ended, 2u);
}

// SDL's disk driver opens its file as the device opens; a named pipe that nobody reads holds
// that open for as long as nobody does, as a sound server that was stopped holds SDL.
TEST(AudioPlayback, DeviceThatHangsHoldsNeitherAWaitedRequestNorStop) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray pipePath = folder.filePath("device").toLocal8Bit();
    ASSERT_EQ(mkfifo(pipePath.constData(), 0600), 0);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", pipePath.constData(), 1);

    AudioPlayer player;
    auto before = std::chrono::steady_clock::now();
    player.play("R00", Waited);
    EXPECT_LT(std::chrono::steady_clock::now() - before, AudioPlayer::StallLimit + 2s)
        << "a waited request waited for a device that does not open";
    before = std::chrono::steady_clock::now();
    EXPECT_FALSE(player.stop()) << "the audio thread cannot have ended: it is held in SDL";
    EXPECT_LT(std::chrono::steady_clock::now() - before, AudioPlayer::StopLimit + 2s);

    // Let SDL go: the device opens, the thread sees the stop and closes it again, which ends
    // what it writes. Only then may the player be destroyed.
    std::thread reader([&] {
        QFile device(QString::fromLocal8Bit(pipePath));
        if (device.open(QIODevice::ReadOnly))
            while (!device.read(4096).isEmpty()) {
            }
    });
    reader.join();
    EXPECT_TRUE(player.stop());
}

// What the process writes on its standard error while it lives.
class CapturedErrors {
public:
    CapturedErrors() : saved(dup(STDERR_FILENO)) {
        EXPECT_TRUE(file.open());
        std::fflush(stderr);
        dup2(file.handle(), STDERR_FILENO);
    }
    ~CapturedErrors() { restore(); }

    std::string text() {
        restore();
        file.seek(0);
        return file.readAll().toStdString();
    }

private:
    void restore() {
        if (saved < 0) return;
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
        saved = -1;
    }

    QTemporaryFile file;
    int saved;
};

TEST(AudioPlayback, NoDeviceSaysNothingOnStandardError) {
    // ALSA with no device of any kind; alsa-lib would report that on standard error.
    QTemporaryFile emptyConfiguration;
    ASSERT_TRUE(emptyConfiguration.open());
    setenv("ALSA_CONFIG_PATH", emptyConfiguration.fileName().toLocal8Bit().constData(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    CapturedErrors errors;
    AudioPlayer player;
    player.play("R00", Waited); // returns once no device was found
    player.play("R01", Waited); // and looks again
    player.stop();
    EXPECT_EQ(player.record().opened, 0u);
    EXPECT_EQ(errors.text(), "");
}

} // namespace

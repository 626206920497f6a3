#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/PlaySound.h"
#include "platform/audio/SoundResources.h"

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

bool HasStarted(const PlaybackRecord& record) {
    return record.Started > 0;
}

bool IsClosed(const PlaybackRecord& record) {
    return record.Closed == record.Opened && record.Opened > 0;
}

// Device output cut into frames of the device's format.
struct Frames {
    const std::uint8_t* Bytes;
    std::size_t Count, Size;
    std::uint8_t Silence;

    template <class Container>
    Frames(const Container& bytes, const SDL_AudioSpec& format)
        : Bytes(bytes.data()), Count(bytes.size() / FrameBytes(format)), Size(FrameBytes(format)),
          Silence(format.silence) {}

    bool Silent(std::size_t frame) const {
        for (std::size_t i = 0; i < Size; ++i)
            if (Bytes[frame * Size + i] != Silence) return false;
        return true;
    }
    std::size_t FirstSound(std::size_t from = 0) const {
        while (from < Count && Silent(from))
            ++from;
        return from;
    }
    bool Same(std::size_t frame, const Frames& other, std::size_t otherFrame) const {
        return std::memcmp(Bytes + frame * Size, other.Bytes + otherFrame * Size, Size) == 0;
    }
};

std::vector<std::uint8_t> ReadFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// SDL's disk driver writes what the device is handed to a file, paced like a real device
// (an unpaced disk device would write silence as fast as it can while no clip plays); each
// time the device opens, the file starts anew.
struct DiskDevice {
    QTemporaryDir Folder;
    QString Output = Folder.filePath("device.raw");

    DiskDevice() {
        EXPECT_TRUE(Folder.isValid());
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", Output.toLocal8Bit().constData(), 1);
    }
};

// Whether the device wrote the clip whole and nothing else.
void ExpectOnlyClip(const QString& output, const char* name, const SDL_AudioSpec& format) {
    const std::shared_ptr<const AudioClip> clip = DecodeClip(FindSoundResource(name), format);
    ASSERT_TRUE(clip);
    const std::vector<std::uint8_t> written = ReadFile(output);
    const Frames device(written, format), samples(clip->Samples, format);
    const std::size_t lead = samples.FirstSound(), sound = device.FirstSound();
    ASSERT_GE(sound, lead) << name << " is not on the device";
    const std::size_t start = sound - lead;
    ASSERT_LE(start + samples.Count, device.Count) << name << " is not all there";
    std::size_t differing = 0;
    for (std::size_t i = 0; i < samples.Count; ++i)
        differing += !device.Same(start + i, samples, i);
    EXPECT_EQ(differing, 0u) << name;
    EXPECT_EQ(device.FirstSound(start + samples.Count), device.Count) << "sound after " << name;
}

TEST(AudioPlayback, NextRequestCutsOffAClipAndAWaitedClipComesOutWhole) {
    DiskDevice disk;
    const QString& output = disk.Output;

    AudioPlayer player;
    player.Play("R33", Async); // 1110 ms: long enough to be cut off
    ASSERT_TRUE(player.WaitFor(HasStarted, Patience));
    player.Play("R32", Waited); // 49 ms
    const PlaybackRecord record = player.Record();
    EXPECT_EQ(record.Started, 2u);
    EXPECT_EQ(record.CutOff, 1u);
    EXPECT_EQ(record.Ended, 1u) << "the waited request returned before its clip ended";
    const std::optional<SDL_AudioSpec> format = player.DeviceFormat();
    ASSERT_TRUE(format);
    player.Stop();

    const std::shared_ptr<const AudioClip> first = DecodeClip(FindSoundResource("R33"), *format);
    const std::shared_ptr<const AudioClip> second = DecodeClip(FindSoundResource("R32"), *format);
    ASSERT_TRUE(first && second);
    const std::vector<std::uint8_t> written = ReadFile(output);
    const Frames device(written, *format), a(first->Samples, *format), b(second->Samples, *format);

    // The first clip from its start, until it was cut off.
    const std::size_t aLead = a.FirstSound(), aStart = device.FirstSound() - aLead;
    ASSERT_GE(device.FirstSound(), aLead);
    std::size_t played = 0;
    while (played < a.Count && aStart + played < device.Count &&
           device.Same(aStart + played, a, played))
        ++played;
    EXPECT_GT(played, aLead);
    EXPECT_LT(played, a.Count);

    // Then silence, then the whole second clip, then silence: nothing overlaps.
    const std::size_t bLead = b.FirstSound(), bSound = device.FirstSound(aStart + played);
    ASSERT_GE(bSound, aStart + played + bLead);
    const std::size_t bStart = bSound - bLead;
    ASSERT_LE(bStart + b.Count, device.Count) << "the second clip is not all there";
    std::size_t differing = 0;
    for (std::size_t i = 0; i < b.Count; ++i)
        differing += !device.Same(bStart + i, b, i);
    EXPECT_EQ(differing, 0u);
    EXPECT_EQ(device.FirstSound(bStart + b.Count), device.Count);
}

TEST(AudioPlayback, UnknownNamesSoundNothingReturnAtOnceAndStillCutOff) {
    setenv("SDL_AUDIODRIVER", "dummy", 1); // paced like a real device, writes nothing
    AudioPlayer player;
    player.Play("R33", Async);
    ASSERT_TRUE(player.WaitFor(HasStarted, Patience));
    for (const char* name : {"RPOP", "R37", ""})
        player.Play(name, Waited);
    player.Play("R00", Waited & ~SoundResource); // only resources are looked up
    const PlaybackRecord record = player.Record();
    EXPECT_EQ(record.Started, 1u);
    EXPECT_EQ(record.CutOff, 1u);
    EXPECT_EQ(record.Ended, 0u);
}

TEST(AudioPlayback, NoAudioDeviceIsSilenceAndNoWaitedRequestHangs) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioPlayer player;
    player.Play("R00", Waited); // while the device is still being looked for
    player.Play("R01", Waited); // and once it is known to be missing
    player.Play("R02", Async);
    EXPECT_EQ(player.Record().Started, 0u);
    EXPECT_FALSE(player.DeviceFormat());
}

TEST(AudioPlayback, StoppedPlayerIsSilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioPlayer player;
    player.Start();
    player.Stop();
    player.Play("R00", Waited);
    player.Stop();
    EXPECT_EQ(player.Record().Started, 0u);
}

// Idle, the device is closed, so that neither SDL's audio thread nor a sound server's stream
// stays busy; the next request opens it again, and its clip is heard whole.
TEST(AudioPlayback, IdleDeviceClosesAndTheNextRequestOpensItAgain) {
    DiskDevice disk;
    AudioPlayer player;
    player.Play("R32", Waited);
    ASSERT_TRUE(player.WaitFor(IsClosed, AudioPlayer::IdleDelay + Patience));
    PlaybackRecord record = player.Record();
    EXPECT_EQ(record.Opened, 1u);
    EXPECT_GE(record.LastClose - record.LastSound, AudioPlayer::IdleDelay)
        << "closed while it had sounded only just before";

    player.Play("R34", Waited);
    record = player.Record();
    EXPECT_EQ(record.Opened, 2u);
    EXPECT_EQ(record.Started, 2u);
    EXPECT_EQ(record.Ended, 2u) << "the waited request returned before its clip ended";
    const std::optional<SDL_AudioSpec> format = player.DeviceFormat();
    ASSERT_TRUE(format);
    player.Stop();
    EXPECT_EQ(player.Record().Closed, 2u);
    ExpectOnlyClip(disk.Output, "R34", *format);
}

TEST(AudioPlayback, TracedDeviceReportsItsCallsForDataOnceClosed) {
    DiskDevice disk;
    AudioPlayer player;
    std::mutex guard; // the calls are reported on the player's thread
    std::vector<CallbackLog::Call> reported;
    player.ReportCallbacks([&](const std::vector<CallbackLog::Call>& calls) {
        std::lock_guard lock(guard);
        reported.insert(reported.end(), calls.begin(), calls.end());
    });
    const auto before = std::chrono::steady_clock::now();
    player.Play("R32", Waited);
    ASSERT_TRUE(player.WaitFor(IsClosed, AudioPlayer::IdleDelay + Patience));
    const std::optional<SDL_AudioSpec> format = player.DeviceFormat();
    ASSERT_TRUE(format);
    const std::shared_ptr<const AudioClip> clip = DecodeClip(FindSoundResource("R32"), *format);
    ASSERT_TRUE(clip);

    std::lock_guard lock(guard);
    ASSERT_FALSE(reported.empty());
    EXPECT_GE(reported.front().At, before);
    EXPECT_LE(reported.back().At, player.Record().LastClose);
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < reported.size(); ++i) {
        if (i > 0) {
            EXPECT_LE(reported[i - 1].At, reported[i].At) << "call " << i;
        }
        EXPECT_EQ(reported[i].Bytes, int(format->size)) << "call " << i;
        bytes += std::size_t(reported[i].Bytes);
    }
    // The device asked for the whole clip, and wrote no more than it was handed (silence
    // before SDL starts calling back is written too).
    EXPECT_GE(bytes, clip->Samples.size());
    EXPECT_LE(bytes, ReadFile(disk.Output).size());
}

TEST(AudioPlayback, DeviceThatFailedToOpenIsLookedForAgainOnTheNextRequest) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioPlayer player;
    player.Play("R00", Waited); // returns once no device was found
    EXPECT_EQ(player.Record().Opened, 0u);

    // The device is back: the next request opens it and is heard, though nobody waits for it,
    // since the player could not know that the device is back.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    player.Play("R32", Waited);
    ASSERT_TRUE(player.WaitFor([](const PlaybackRecord& r) { return r.Ended == 1; }, Patience));
    player.Play("R34", Waited); // and once it is open again, waited requests wait
    const PlaybackRecord record = player.Record();
    EXPECT_EQ(record.Opened, 1u);
    EXPECT_EQ(record.Ended, 2u);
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
    player.Play("R00", Waited);
    EXPECT_LT(std::chrono::steady_clock::now() - before, AudioPlayer::StallLimit + 2s)
        << "a waited request waited for a device that does not open";
    before = std::chrono::steady_clock::now();
    EXPECT_FALSE(player.Stop()) << "the audio thread cannot have ended: it is held in SDL";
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
    EXPECT_TRUE(player.Stop());
}

// What the process writes on its standard error while it lives.
class CapturedErrors {
public:
    CapturedErrors() : Saved(dup(STDERR_FILENO)) {
        EXPECT_TRUE(File.open());
        std::fflush(stderr);
        dup2(File.handle(), STDERR_FILENO);
    }
    ~CapturedErrors() { Restore(); }

    std::string Text() {
        Restore();
        File.seek(0);
        return File.readAll().toStdString();
    }

private:
    void Restore() {
        if (Saved < 0) return;
        std::fflush(stderr);
        dup2(Saved, STDERR_FILENO);
        close(Saved);
        Saved = -1;
    }

    QTemporaryFile File;
    int Saved;
};

TEST(AudioPlayback, NoDeviceSaysNothingOnStandardError) {
    // ALSA with no device of any kind; alsa-lib would report that on standard error.
    QTemporaryFile emptyConfiguration;
    ASSERT_TRUE(emptyConfiguration.open());
    setenv("ALSA_CONFIG_PATH", emptyConfiguration.fileName().toLocal8Bit().constData(), 1);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    CapturedErrors errors;
    AudioPlayer player;
    player.Play("R00", Waited); // returns once no device was found
    player.Play("R01", Waited); // and looks again
    player.Stop();
    EXPECT_EQ(player.Record().Opened, 0u);
    EXPECT_EQ(errors.Text(), "");
}

} // namespace

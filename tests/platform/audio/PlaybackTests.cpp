#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/PlaySound.h"
#include "platform/audio/SoundResources.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using namespace std::chrono_literals;

namespace {

constexpr unsigned Async = SoundResource | SoundNoDefault | SoundAsync;
constexpr unsigned Waited = SoundResource | SoundNoDefault;
constexpr auto Patience = 10s; // only a broken player comes near it

bool HasStarted(const PlaybackRecord& record) {
    return record.Started > 0;
}

// Device output cut into frames of the device's format.
struct Frames {
    const std::uint8_t* Bytes;
    std::size_t Count, Size;
    std::uint8_t Silence;

    Frames(const std::vector<std::uint8_t>& bytes, const SDL_AudioSpec& format)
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

// SDL's disk driver writes what the device is handed to a file, paced like a real device.
// (An unpaced disk device would write silence as fast as it can while no clip plays.)
TEST(AudioPlayback, NextRequestCutsOffAClipAndAWaitedClipComesOutWhole) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString output = folder.filePath("device.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.toLocal8Bit().constData(), 1);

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

} // namespace

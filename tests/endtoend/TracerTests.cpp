// The tools that name the clips in what was played, run on recordings made here from the
// program's own clips: whole clips are named in order, and a clip cut short or played at
// another rate is not, so that a fault in a tool fails here rather than passing a sound test.

#include "PlayerDeviceFormat.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundResources.h"
#include "voice/ClipNames.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// What the sound server tests record: 16-bit stereo at 48 kHz.
constexpr int ServerRate = 48000;
constexpr int ServerChannels = 2;
// How much faster than its own a clip plays at another rate: 48 kHz as 44.1 kHz, and a rate
// off by one in a hundred, which a sound server's resampler would never make.
constexpr double WrongRate = 48000.0 / 44100;
constexpr double SlightlyWrongRate = 1.01;

// One piece of a recording: a clip, or silence where Clip is negative.
struct Piece {
    int Clip = -1;
    double Seconds = 0; // of silence; for a clip, of a gap of silence GapAt into it
    double Share = 1;   // of the clip that was played, from its start
    double Speed = 1;   // of the clip, when played at a rate not its own
    double GapAt = 0;   // share of the clip played before its gap
};

Piece Clip(int clip) {
    return {clip, 0};
}
Piece Silence(double seconds) {
    return {-1, seconds};
}
Piece CutShort(int clip) {
    return {clip, 0, 0.6};
}
Piece AtOtherRate(int clip, double speed) {
    return {clip, 0, 1, speed};
}
Piece WithGap(int clip, double seconds) {
    return {clip, seconds, 1, 1, 0.5};
}

struct Recording {
    const char* Name;
    std::vector<Piece> Pieces;
    std::string Named; // what the tool prints
};

void PrintTo(const Recording& recording, std::ostream* out) {
    *out << recording.Name;
}

// The recording in the format given, each clip converted as the player converts it.
Bytes Record(const std::vector<Piece>& pieces, const SDL_AudioSpec& format) {
    const std::size_t frame = FrameBytes(format);
    Bytes recording;
    for (const Piece& piece : pieces) {
        if (piece.Clip < 0) {
            recording.insert(recording.end(), std::size_t(piece.Seconds * format.freq) * frame,
                             format.silence);
            continue;
        }
        SDL_AudioSpec clipFormat = format;
        clipFormat.freq = int(format.freq / piece.Speed);
        const auto clip = DecodeClip(FindSoundResource(ClipName(piece.Clip)), clipFormat);
        EXPECT_TRUE(clip) << "clip " << piece.Clip;
        if (!clip) continue;
        const std::size_t played = std::size_t(clip->Samples.size() / frame * piece.Share) * frame;
        const std::size_t gapAt = std::size_t(played / frame * piece.GapAt) * frame;
        const std::size_t start = recording.size();
        recording.insert(recording.end(), clip->Samples.begin(), clip->Samples.begin() + played);
        if (piece.GapAt > 0)
            recording.insert(recording.begin() + std::ptrdiff_t(start + gapAt),
                             std::size_t(piece.Seconds * format.freq) * frame, format.silence);
    }
    return recording;
}

// What the tool prints for the recording, written to a file of its own.
std::string Trace(const QString& tool, QStringList arguments, const Bytes& recording) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("recording").toStdString();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(recording.data()), std::streamsize(recording.size()));
    QProcess process;
    process.start(tool, arguments << QString::fromStdString(path));
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return "failed: " + process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().trimmed().toStdString();
}

// Recordings that both tools name alike.
const Recording Common[] = {
    {"ClipsWithSilenceBetween",
     {Silence(0.2), Clip(29), Silence(0.3), Clip(7), Silence(0.05), Clip(12)},
     "29 7 12"},
    {"ClipsBackToBack", {Clip(20), Clip(1), Clip(0), Silence(0.1)}, "20 1 0"},
    {"NothingPlayed", {Silence(0.5)}, ""},
    {"ClipCutShort", {Clip(7), Silence(0.1), CutShort(12), Silence(0.3), Clip(3)}, "7 ?"},
    {"ClipCutShortAtTheEnd", {Clip(3), CutShort(20)}, "3 ?"},
    {"ClipAtAnotherRate",
     {Clip(21), Silence(0.1), AtOtherRate(7, WrongRate), Silence(0.1), Clip(3)},
     "21 ?"},
    {"ClipAtASlightlyWrongRate",
     {Clip(21), Silence(0.1), AtOtherRate(7, SlightlyWrongRate)},
     "21 ?"},
};

// The disk driver's device file, byte for byte as the player wrote it.
class ClipTrace : public testing::TestWithParam<Recording> {};

TEST_P(ClipTrace, NamesTheWholeClipsAndStopsAtAnyOtherSound) {
    setenv("SDL_AUDIODRIVER", "disk", 1); // as the sound test plays
    const std::optional<SDL_AudioSpec> format = PlayerDeviceFormat();
    ASSERT_TRUE(format);
    EXPECT_EQ(Trace(CLIP_TRACE, {}, Record(GetParam().Pieces, *format)), GetParam().Named);
}

INSTANTIATE_TEST_SUITE_P(Recordings, ClipTrace, testing::ValuesIn(Common),
                         [](const auto& info) { return std::string(info.param.Name); });

// A sound server's monitor, where a clip may be broken by a gap of silence while the server
// ran short of data.
class MonitorTrace : public testing::TestWithParam<Recording> {};

const Recording ServerOnly[] = {
    {"ClipWithAGapWhereTheServerRanShort",
     {Clip(29), Silence(0.1), WithGap(7, 0.1), Clip(12)},
     "29 7 12"},
};

TEST_P(MonitorTrace, NamesTheWholeClipsAndStopsAtAnyOtherSound) {
    SDL_AudioSpec format{};
    format.freq = ServerRate;
    format.format = AUDIO_S16LSB;
    format.channels = ServerChannels;
    EXPECT_EQ(Trace(MONITOR_TRACE, {QString::number(ServerRate), QString::number(ServerChannels)},
                    Record(GetParam().Pieces, format)),
              GetParam().Named);
}

INSTANTIATE_TEST_SUITE_P(Recordings, MonitorTrace, testing::ValuesIn(Common),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(ServerRecordings, MonitorTrace, testing::ValuesIn(ServerOnly),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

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

#include <algorithm>
#include <cmath>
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
    int clip = -1;
    double seconds = 0;     // of silence; for a clip, of a gap of silence GapAt into it
    double share = 1;       // of the clip that was played, from its start
    double speed = 1;       // of the clip, when played at a rate not its own
    double gapAt = 0;       // share of the clip played before its gap
    bool replaces = false;  // the gap's silence takes the place of the clip's sound
    bool fromSound = false; // played from its first sound, as a clip that cuts in
};

Piece clip(int clip) {
    return {clip, 0};
}
Piece silence(double seconds) {
    return {-1, seconds};
}
Piece fromItsSound(int clip) {
    Piece piece{clip, 0};
    piece.fromSound = true;
    return piece;
}
Piece cutShort(int clip) {
    return {clip, 0, 0.6};
}
Piece atOtherRate(int clip, double speed) {
    return {clip, 0, 1, speed};
}
Piece withGap(int clip, double seconds, double at = 0.5) {
    return {clip, seconds, 1, 1, at};
}
Piece withSoundLost(int clip, double seconds, double at = 0.5) {
    return {clip, seconds, 1, 1, at, true};
}

struct Recording {
    const char* name;
    std::vector<Piece> pieces;
    std::string named; // what the tool prints
};

void PrintTo(const Recording& recording, std::ostream* out) {
    *out << recording.name;
}

std::size_t frames(double seconds, const SDL_AudioSpec& format) {
    return std::size_t(std::lround(seconds * format.freq));
}

// The recording in the format given, each clip converted as the player converts it.
Bytes record(const std::vector<Piece>& pieces, const SDL_AudioSpec& format) {
    const std::size_t frame = frameBytes(format);
    Bytes recording;
    for (const Piece& piece : pieces) {
        if (piece.clip < 0) {
            recording.insert(recording.end(), frames(piece.seconds, format) * frame,
                             format.silence);
            continue;
        }
        SDL_AudioSpec clipFormat = format;
        clipFormat.freq = int(format.freq / piece.speed);
        const auto clip = decodeClip(findSoundResource(clipName(piece.clip)), clipFormat);
        EXPECT_TRUE(clip) << "clip " << piece.clip;
        if (!clip) continue;
        const std::size_t played = std::size_t(clip->samples.size() / frame * piece.share) * frame;
        const std::size_t gapAt = std::size_t(played / frame * piece.gapAt) * frame;
        const std::size_t start = recording.size();
        const std::size_t from = piece.fromSound ? clip->silentLead : 0;
        recording.insert(recording.end(), clip->samples.begin() + std::ptrdiff_t(from),
                         clip->samples.begin() + std::ptrdiff_t(played));
        const std::size_t gap = frames(piece.seconds, format) * frame;
        if (piece.gapAt > 0 && piece.replaces)
            std::fill_n(recording.begin() + std::ptrdiff_t(start + gapAt),
                        std::min(gap, recording.size() - start - gapAt), format.silence);
        else if (piece.gapAt > 0)
            recording.insert(recording.begin() + std::ptrdiff_t(start + gapAt), gap,
                             format.silence);
    }
    return recording;
}

// What the tool prints for the recording, written to a file of its own.
std::string trace(const QString& tool, QStringList arguments, const Bytes& recording,
                  const QStringList& after = {}) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("recording").toStdString();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(recording.data()), std::streamsize(recording.size()));
    QProcess process;
    process.start(tool, arguments << QString::fromStdString(path) << after);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return "failed: " + process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().trimmed().toStdString();
}

// Recordings that both tools name alike.
const Recording Common[] = {
    {"ClipsWithSilenceBetween",
     {silence(0.2), clip(29), silence(0.3), clip(7), silence(0.05), clip(12)},
     "29 7 12"},
    {"ClipsBackToBack", {clip(20), clip(1), clip(0), silence(0.1)}, "20 1 0"},
    {"ClipsFromTheirSound",
     {silence(0.2), fromItsSound(29), silence(0.3), fromItsSound(7), clip(12), silence(0.1)},
     "29 7 12"},
    // A device file starts as the device opens, a recording as the recorder starts: a clip
    // that cuts in may come first.
    {"ClipFromItsSoundFirst", {fromItsSound(29), silence(0.1), clip(7)}, "29 7"},
    {"NothingPlayed", {silence(0.5)}, ""},
    {"ClipCutShort", {clip(7), silence(0.1), cutShort(12), silence(0.3), clip(3)}, "7 ?"},
    {"ClipCutShortAtTheEnd", {clip(3), cutShort(20)}, "3 ?"},
    {"ClipAtAnotherRate",
     {clip(21), silence(0.1), atOtherRate(7, WrongRate), silence(0.1), clip(3)},
     "21 ?"},
    {"ClipAtASlightlyWrongRate",
     {clip(21), silence(0.1), atOtherRate(7, SlightlyWrongRate)},
     "21 ?"},
};

// The disk driver's device file, byte for byte as the player wrote it.
class ClipTrace : public testing::TestWithParam<Recording> {};

TEST_P(ClipTrace, NamesTheWholeClipsAndStopsAtAnyOtherSound) {
    setenv("SDL_AUDIODRIVER", "disk", 1); // as the sound test plays
    const std::optional<SDL_AudioSpec> format = playerDeviceFormat();
    ASSERT_TRUE(format);
    EXPECT_EQ(trace(CLIP_TRACE, {}, record(GetParam().pieces, *format)), GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(Recordings, ClipTrace, testing::ValuesIn(Common),
                         [](const auto& info) { return std::string(info.param.name); });

// A sound server's monitor, where a clip may be broken by a gap of silence while the server
// ran short of data.
class MonitorTrace : public testing::TestWithParam<Recording> {};

const Recording ServerOnly[] = {
    {"ClipWithAGapWhereTheServerRanShort",
     {clip(29), silence(0.1), withGap(7, 0.1), clip(12)},
     "29 7 12"},
};

TEST_P(MonitorTrace, NamesTheWholeClipsAndStopsAtAnyOtherSound) {
    SDL_AudioSpec format{};
    format.freq = ServerRate;
    format.format = AUDIO_S16LSB;
    format.channels = ServerChannels;
    EXPECT_EQ(trace(MONITOR_TRACE, {QString::number(ServerRate), QString::number(ServerChannels)},
                    record(GetParam().pieces, format)),
              GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(Recordings, MonitorTrace, testing::ValuesIn(Common),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(ServerRecordings, MonitorTrace, testing::ValuesIn(ServerOnly),
                         [](const auto& info) { return std::string(info.param.name); });

// What a listener misses, counted in a sound server's monitor: a server that misses a period
// plays one period of silence (10.7 ms at the player's 512 frames, 21.3 ms at a 1024-frame
// server period), delaying the rest of the clip or in place of its sound.
constexpr double PlayerPeriod = 512.0 / ServerRate;
constexpr double ServerPeriod = 1024.0 / ServerRate;

struct Counted {
    const char* name;
    std::vector<Piece> pieces;
    int runs, gaps;
    double delay; // milliseconds: the longest gap that only delayed the rest of its clip
};

void PrintTo(const Counted& recording, std::ostream* out) {
    *out << recording.name;
}

// What "=" plays after 123456789: the equals clip, then the digits, each an 8-bit clip with
// quiet passages of its own.
constexpr const char* ReadOutRun = "20,1,2,3,4,5,6,7,8,9";

std::vector<Piece> readOut(int damaged = 0, Piece damage = {}) {
    std::vector<Piece> pieces{clip(20)};
    for (int digit = 1; digit <= 9; ++digit)
        pieces.push_back(digit == damaged ? damage : clip(digit));
    pieces.push_back(silence(0.6));
    return pieces;
}

std::vector<Piece> twice(std::vector<Piece> first, const std::vector<Piece>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The sound the planted silence took the place of, in milliseconds: the frames of the clip
// that are not digital silence.
double plantedLoss(const std::vector<Piece>& pieces, const SDL_AudioSpec& format) {
    double lost = 0;
    for (const Piece& piece : pieces) {
        if (!piece.replaces) continue;
        const auto clip = decodeClip(findSoundResource(clipName(piece.clip)), format);
        const std::size_t clipFrames = clip->samples.size() / frameBytes(format);
        const std::size_t from = std::size_t(clipFrames * piece.gapAt);
        const std::size_t to = std::min(clipFrames, from + frames(piece.seconds, format));
        const auto* samples = reinterpret_cast<const std::int16_t*>(clip->samples.data());
        for (std::size_t frame = from; frame < to; ++frame)
            lost += std::abs(samples[frame * format.channels]) > 1;
    }
    return lost * 1000 / format.freq;
}

const double PlayerMs = PlayerPeriod * 1000, ServerMs = ServerPeriod * 1000;
// Digit 6 has a passage of 59 ms, from 56 % of the clip on, at -40 dB and below.
constexpr double SixQuietPassage = 0.57;
const Counted Counts[] = {
    {"WholeReadOutsHaveNoGap", twice(readOut(), readOut()), 2, 0, 0},
    {"ReadOutAfterKeysCutShort",
     twice({silence(0.3), cutShort(1), cutShort(2), cutShort(3)}, readOut()), 1, 0, 0},
    {"DelayOfThePlayersPeriod", readOut(5, withGap(5, PlayerPeriod)), 1, 1, PlayerMs},
    {"DelayOfAServerPeriod", readOut(7, withGap(7, ServerPeriod, 0.3)), 1, 1, ServerMs},
    {"DelayEarlyInAClip", readOut(2, withGap(2, PlayerPeriod, 0.15)), 1, 1, PlayerMs},
    {"DelayInAQuietPassage", readOut(6, withGap(6, PlayerPeriod, SixQuietPassage)), 1, 1, PlayerMs},
    {"SoundLostToThePlayersPeriod", readOut(3, withSoundLost(3, PlayerPeriod)), 1, 1, 0},
    {"SoundLostToAServerPeriod", readOut(9, withSoundLost(9, ServerPeriod, 0.4)), 1, 1, 0},
    {"QuietPassageLost", readOut(6, withSoundLost(6, ServerPeriod, SixQuietPassage)), 1, 1, 0},
    {"TailLost", readOut(8, withSoundLost(8, 1, 0.55)), 1, 1, 0},
    {"GapsInTwoClips",
     twice(readOut(1, withGap(1, ServerPeriod)), readOut(8, withSoundLost(8, PlayerPeriod))), 2, 2,
     ServerMs},
};

class ClipGaps : public testing::TestWithParam<Counted> {};

// Every planted gap is found, with its length, and nothing else: not the clips' own quiet
// passages, nor keys' clips cut off before the read-out.
TEST_P(ClipGaps, FindsEveryGapAndNothingElse) {
    SDL_AudioSpec format{};
    format.freq = ServerRate;
    format.format = AUDIO_S16LSB;
    format.channels = ServerChannels;
    const Counted& counted = GetParam();
    const std::string report =
        trace(CLIP_GAPS, {QString::number(ServerRate), QString::number(ServerChannels)},
              record(counted.pieces, format), {ReadOutRun});
    int runs = -1, clips = -1, gapped = -1, missing = -1, gaps = -1;
    double lost = -1, longest = -1;
    const std::size_t totals = report.rfind("runs ");
    ASSERT_NE(totals, std::string::npos) << report;
    ASSERT_EQ(
        std::sscanf(report.c_str() + totals,
                    "runs %d clips %d gapped %d missing %d gaps %d lost %lf ms longest %lf ms",
                    &runs, &clips, &gapped, &missing, &gaps, &lost, &longest),
        7)
        << report;
    EXPECT_EQ(runs, counted.runs) << report;
    EXPECT_EQ(clips, counted.runs * 10) << report;
    EXPECT_EQ(missing, 0) << report;
    EXPECT_EQ(gaps, counted.gaps) << report;
    EXPECT_EQ(gapped, counted.gaps) << report;
    const double planted = plantedLoss(counted.pieces, format);
    EXPECT_NEAR(lost, planted, 0.1) << report;
    // Each case loses sound in one gap at most.
    EXPECT_NEAR(longest, std::max(counted.delay, planted), 0.1) << report;
}

INSTANTIATE_TEST_SUITE_P(Recordings, ClipGaps, testing::ValuesIn(Counts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// Reads 123456789 aloud TIMES times through the program's own voice and player, as the "="
// key does, then finds each clip in what the sound server played (recorded from its null
// sink's monitor by the caller) and counts, per read-out, the gaps of silence inside the clips
// and the sound lost in them: a server that runs short of data plays silence, and then either
// the rest of the clip that much later (a gap, nothing lost) or the clip from further on (the
// part in between lost).
// Usage: readout_gaps RECORDING TIMES [count]   (count: only count, in a finished recording)
//   RECORDING: raw signed 16-bit little-endian stereo frames at 48 kHz, still being recorded.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/ServerLatency.h"
#include "platform/audio/SoundResources.h"
#include "platform/audio/SoundService.h"
#include "voice/ClipNames.h"
#include "voice/SpeakDisplay.h"
#include "voice/Voice.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr int Rate = 48000;
constexpr int Channels = 2;
constexpr const char* ReadOut = "123456789";
constexpr auto Pause = 700ms; // between read-outs, shorter than the player's idle delay
constexpr float Audible = 0.05f;
constexpr int Block = Rate / 200;    // compared in 5 ms stretches
constexpr int Resync = Rate / 100;   // a gap's end found on 10 ms of sound
constexpr int LongestGap = Rate / 2; // longer silences end the clip's search
constexpr int ZeroRun = Rate / 1000; // a server's silence: 1 ms of digital zeros at least
constexpr float Zero = 2.0f / 32768;
constexpr double Alike = 0.9;
constexpr long ReadOutApart = Rate / 2; // silence between read-outs, longer than inside one

using Signal = std::vector<float>;

// The left channel.
Signal Left(const std::vector<std::int16_t>& frames) {
    Signal left(frames.size() / Channels);
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = frames[i * Channels] / 32768.0f;
    return left;
}

Signal Recorded(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    std::vector<std::int16_t> frames(bytes.size() / 2);
    std::copy_n(bytes.data(), frames.size() * 2, reinterpret_cast<char*>(frames.data()));
    return Left(frames);
}

Signal Reference(int clip) {
    SDL_AudioSpec format{};
    format.freq = Rate;
    format.format = AUDIO_S16LSB;
    format.channels = Channels;
    const auto decoded = DecodeClip(FindSoundResource(ClipName(clip)), format);
    std::vector<std::int16_t> frames(decoded->Samples.size() / 2);
    std::copy_n(decoded->Samples.data(), frames.size() * 2,
                reinterpret_cast<std::uint8_t*>(frames.data()));
    return Left(frames);
}

// Normalised correlation of a[from, from + length) and b[at, at + length); 1 when both are
// silent.
double Likeness(const Signal& a, long from, const Signal& b, long at, long length) {
    if (from < 0 || at < 0 || from + length > long(a.size()) || at + length > long(b.size()))
        return 0;
    double ab = 0, aa = 0, bb = 0;
    for (long i = 0; i < length; ++i) {
        ab += double(a[from + i]) * b[at + i];
        aa += double(a[from + i]) * a[from + i];
        bb += double(b[at + i]) * b[at + i];
    }
    if (aa < 1e-6 && bb < 1e-6) return 1;
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

long FirstAudible(const Signal& s, long from) {
    while (from < long(s.size()) && std::fabs(s[from]) < Audible)
        ++from;
    return from;
}

long LastAudible(const Signal& s) {
    long last = long(s.size());
    while (last > 0 && std::fabs(s[last - 1]) < Audible)
        --last;
    return last;
}

// Where each read-out's sound begins: read-outs are apart by a pause longer than any silence
// inside one.
std::vector<long> ReadOutStarts(const Signal& heard) {
    std::vector<long> starts;
    long quiet = ReadOutApart;
    for (long q = 0; q < long(heard.size()); ++q) {
        if (std::fabs(heard[q]) < Audible) {
            ++quiet;
            continue;
        }
        if (quiet >= ReadOutApart) starts.push_back(q);
        quiet = 0;
    }
    return starts;
}

struct ClipResult {
    bool Found = false;
    int Gaps = 0;
    long LongestGap = 0;
    long LostFrames = 0;
    long End = 0; // in the recording
};

// Follows the clip through the recording from where its sound starts, looked for from cursor
// to limit: where the clip's first 10 ms of sound are likest to what was heard, or, when its
// start was lost, where what was heard first is likest to a later part of it.
ClipResult Follow(const Signal& clip, const Signal& heard, long cursor, long limit) {
    ClipResult result;
    const long lead = FirstAudible(clip, 0), last = LastAudible(clip);
    const long start = FirstAudible(heard, cursor);
    result.End = std::min(limit, start + (last - lead)); // where to look next if not found
    // Offset of the recording against the clip: heard[q] is clip[q - offset].
    long offset = start - lead, best = offset;
    double likest = 0;
    for (long q = start - Block; q < std::min(limit, start + Rate) - Resync; q += 4)
        if (double l = Likeness(clip, lead, heard, q, Resync); l > likest)
            likest = l, best = q - lead;
    for (long d = best - 4; d <= best + 4; ++d)
        if (double l = Likeness(clip, lead, heard, lead + d, Resync); l > likest)
            likest = l, best = d;
    if (likest < Alike) {
        for (long p = lead; p + Resync <= std::min(last, lead + LongestGap); ++p)
            if (double l = Likeness(clip, p, heard, start, Resync); l > likest)
                likest = l, best = start - p;
        if (likest < Alike) return result;
        // Lost: the clip's sound where the recording is digital silence before what was heard.
        long quietFrom = start;
        while (quietFrom > cursor && std::fabs(heard[quietFrom - 1]) < Audible)
            --quietFrom;
        long lost = 0;
        for (long q = quietFrom; q < start; ++q)
            lost +=
                q - best >= 0 && std::fabs(heard[q]) <= Zero && std::fabs(clip[q - best]) > Zero;
        if (std::getenv("READOUT_DEBUG"))
            std::fprintf(stderr, "start lost at %.4f s: %ld frames\n", double(start) / Rate, lost);
        ++result.Gaps;
        result.LostFrames += lost;
    }
    offset = best;
    result.Found = true;
    for (long p = lead; p + Block <= last;) {
        if (Likeness(clip, p, heard, p + offset, Block) >= Alike) {
            p += Block;
            continue;
        }
        // A run of digital silence in the recording near here is the server's gap.
        long q = p + offset - Block, runStart = -1, runEnd = -1;
        const long searchEnd = std::min(long(heard.size()), p + offset + Block + LongestGap);
        for (long run = 0; q < searchEnd; ++q) {
            if (std::fabs(heard[q]) <= Zero) {
                ++run;
            } else {
                if (run >= ZeroRun && q > p + offset - Block / 2) {
                    runStart = q - run, runEnd = q;
                    break;
                }
                run = 0;
            }
        }
        if (runStart < 0) {
            p += Block; // a stretch that differs without a gap: not counted
            continue;
        }
        // After the gap the recording goes on with the clip either delayed by the gap (nothing
        // lost) or from further on (the silence took the clip's place), or in between.
        long resumed = offset;
        likest = 0;
        for (long d = offset; d <= offset + (runEnd - runStart); ++d)
            if (double l = Likeness(clip, runEnd - d, heard, runEnd, Resync); l > likest)
                likest = l, resumed = d;
        // What the silence took the place of: the clip's sound from where the silence began
        // to where the clip goes on. A pause of the clip's own is no gap.
        long lost = 0;
        for (long i = runStart - offset; i < runEnd - resumed; ++i)
            lost += i >= 0 && i < last && std::fabs(clip[i]) > Zero;
        if (resumed > offset || lost > 0) {
            if (std::getenv("READOUT_DEBUG"))
                std::fprintf(stderr, "gap at %.4f s, %ld frames of silence, delay %ld, lost %ld\n",
                             double(runStart) / Rate, runEnd - runStart, resumed - offset, lost);
            ++result.Gaps;
            result.LongestGap = std::max(result.LongestGap, runEnd - runStart);
            result.LostFrames += lost;
        }
        offset = resumed;
        p = std::max(p + Block, runEnd - offset);
    }
    result.End = last + offset;
    return result;
}

} // namespace

int main(int argc, char** argv) {
    AskForServerLatency(); // as the program does
    if (argc < 3) {
        std::fprintf(stderr, "usage: readout_gaps RECORDING TIMES\n");
        return 2;
    }
    const int times = std::max(1, std::atoi(argv[2]));
    // "count" only counts, in a recording made before.
    if (argc < 4 || std::string(argv[3]) != "count") {
        AudioPlayer player;
        SetSoundService(&player);
        SoundEnabled = true;
        std::string driver = "none";
        for (int i = 0; i < times; ++i) {
            SpeakDisplay(ReadOut);
            if (const char* current = SDL_GetCurrentAudioDriver()) driver = current;
            std::this_thread::sleep_for(Pause);
        }
        const std::optional<SDL_AudioSpec> format = player.DeviceFormat();
        const PlaybackRecord record = player.Record();
        player.Stop();
        if (!format) {
            std::printf("no audio device\n");
            return 1;
        }
        std::printf("driver %s: %d Hz, %d frames per buffer (%.1f ms); %llu clips started, %llu "
                    "ended\n",
                    driver.c_str(), format->freq, format->samples,
                    format->samples * 1000.0 / format->freq,
                    static_cast<unsigned long long>(record.Started),
                    static_cast<unsigned long long>(record.Ended));
    }
    const Signal heard = Recorded(argv[1]);
    const std::vector<long> readOuts = ReadOutStarts(heard);
    if (readOuts.size() != std::size_t(times))
        std::printf("%zu read-outs found in the recording, %d played\n", readOuts.size(), times);
    int totalGaps = 0, damaged = 0, missing = 0;
    double totalLost = 0, longest = 0;
    for (int i = 0; i < int(readOuts.size()); ++i) {
        int gaps = 0;
        long lost = 0;
        long cursor = readOuts[i];
        const long limit = i + 1 < int(readOuts.size()) ? readOuts[i + 1] : long(heard.size());
        for (const char* c = ReadOut; *c; ++c) {
            const ClipResult found = Follow(Reference(*ReadOutClip(*c)), heard, cursor, limit);
            cursor = found.End;
            if (!found.Found) {
                std::printf("read-out %2d: clip %c not found whole\n", i + 1, *c);
                ++missing;
                continue;
            }
            gaps += found.Gaps;
            lost += found.LostFrames;
            damaged += found.LostFrames > 0;
            longest = std::max(longest, found.LongestGap * 1000.0 / Rate);
        }
        std::printf("read-out %2d: %d gaps, %.1f ms of sound lost\n", i + 1, gaps,
                    lost * 1000.0 / Rate);
        totalGaps += gaps;
        totalLost += lost * 1000.0 / Rate;
    }
    std::printf("per read-out: %.1f gaps, %.1f ms lost; clips with sound lost: %d of %d; "
                "longest gap %.1f ms; clips not found %d\n",
                double(totalGaps) / times, totalLost / times, damaged, times * 9, longest, missing);
    return 0;
}

// Reads 123456789 aloud TIMES times through the program's own voice and player, as the "="
// key does, then finds each clip in what the sound server played (recorded from its null
// sink's monitor by the caller) and counts, per read-out, the gaps of silence inside the clips
// and the sound lost in them: a server that runs short of data plays silence, and then either
// the rest of the clip that much later (a gap, nothing lost) or the clip from further on (the
// part in between lost).
// Usage: readout_gaps RECORDING TIMES
//   RECORDING: raw signed 16-bit little-endian stereo frames at 48 kHz, still being recorded.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioPlayer.h"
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

struct ClipResult {
    bool Found = false;
    int Gaps = 0;
    long LongestGap = 0;
    long LostFrames = 0;
    long End = 0; // in the recording
};

// Follows the clip through the recording from where its sound starts at or after cursor.
ClipResult Follow(const Signal& clip, const Signal& heard, long cursor) {
    ClipResult result;
    const long lead = FirstAudible(clip, 0), last = LastAudible(clip);
    const long start = FirstAudible(heard, cursor);
    // Offset of the recording against the clip: heard[q] is clip[q - offset].
    long offset = start - lead, best = offset;
    double likest = 0;
    for (long d = offset - Block; d <= offset + Block; ++d)
        if (double l = Likeness(clip, lead, heard, lead + d, Resync); l > likest)
            likest = l, best = d;
    if (likest < Alike) {
        // The clip's start may have been lost: what was heard first is then a later part.
        for (long p = lead; p + Resync <= last; ++p)
            if (double l = Likeness(clip, p, heard, start, Resync); l > likest)
                likest = l, best = start - p;
        if (likest < Alike) {
            result.End = start + (last - lead); // the next clip is looked for after this sound
            return result;
        }
        ++result.Gaps;
        result.LostFrames += start - best - lead;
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
        ++result.Gaps;
        result.LongestGap = std::max(result.LongestGap, runEnd - runStart);
        result.LostFrames += (runEnd - runStart) - (resumed - offset);
        offset = resumed;
        p = std::max(p + Block, runEnd - offset);
    }
    result.End = last + offset;
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: readout_gaps RECORDING TIMES\n");
        return 2;
    }
    const int times = std::max(1, std::atoi(argv[2]));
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

    const Signal heard = Recorded(argv[1]);
    long cursor = 0;
    int totalGaps = 0, damaged = 0, missing = 0;
    double totalLost = 0, longest = 0;
    for (int i = 0; i < times; ++i) {
        int gaps = 0;
        long lost = 0;
        for (const char* c = ReadOut; *c; ++c) {
            const ClipResult found = Follow(Reference(*ReadOutClip(*c)), heard, cursor);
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

// Counts what a listener would miss in a recording of what a sound server played:
//   ClipGaps RATE CHANNELS FILE CLIP[,CLIP...]
// FILE holds raw signed 16-bit little-endian frames at RATE with CHANNELS channels. The clips
// given are a run played one after the other (a read-out); every time the first of them is
// heard, the run is followed through the recording clip by clip, each against the clip as the
// player decodes it. Inside a clip, every run of silence longer than MinimumGap that the clip
// itself does not have is a gap: after it the clip goes on either later by the silence (a
// delay, nothing lost) or from further on (the silence took the place of its sound, lost), or
// it never goes on (its tail lost). A clip whose start is missing counts its lost start as a
// gap; a clip that cannot be found at all counts as missing. The clips' own quiet passages
// (an 8-bit clip's are digital silence too) are no gap.
// Prints, for each run, where it is first heard (its first clip's first sound) and a line for
// each gap and each missing clip; then the totals:
//   runs 30 clips 300 gapped 1 missing 0 gaps 1 lost 10.7 ms longest 10.7 ms

#include "MonoSamples.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundResources.h"
#include "voice/ClipNames.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A sound server that runs short plays digital silence; through a float sink and back a
// 16-bit sample stays exact, so only the last bit is allowed for.
constexpr float Zero = 1.5f / 32768;
// Where a clip's sound begins, as a share of full scale (-26 dB), as the tracers find it.
constexpr float Audible = 0.05f;
// The shortest silence counted: a server's period is 5.3 ms at the least it is asked for here,
// and a clip that goes on after a shorter pause of its own is not heard as broken.
constexpr double MinimumGapSeconds = 0.005;
constexpr double HeadSeconds = 0.01;    // a clip's start, to find it by
constexpr double StretchSeconds = 0.01; // compared at a time
constexpr double SearchSeconds = 1.0;   // how far after the clip before a run's next clip starts
constexpr double SameSound = 0.9;       // normalised correlation of a stretch heard and the clip's

// Normalised correlation of count samples of a from aStart and of b from bStart; 1 when both
// are silent, 0 when a range lies outside.
double Alike(const Samples& a, long aStart, const Samples& b, long bStart, long count) {
    if (aStart < 0 || bStart < 0 || aStart + count > long(a.size()) ||
        bStart + count > long(b.size()))
        return 0;
    double ab = 0, aa = 0, bb = 0;
    for (long i = 0; i < count; ++i) {
        const double x = a[aStart + i], y = b[bStart + i];
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    if (aa < 1e-7 && bb < 1e-7) return 1;
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

long FirstAudible(const Samples& s, long from, long to) {
    while (from < to && std::fabs(s[from]) < Audible)
        ++from;
    return from;
}

bool Silent(float sample) {
    return std::fabs(sample) <= Zero;
}

struct Clip {
    int Number = 0;
    Samples Sound;
    long Lead = 0; // samples before its sound
    long Last = 0; // one past its last sample that is not silent
};

struct Gap {
    long At = 0;      // in the recording
    long Silence = 0; // samples of silence heard that the clip does not have
    long Lost = 0;    // samples of the clip's sound never heard
};

struct Followed {
    long End = 0; // in the recording, where the next clip may begin
    std::vector<Gap> Gaps;
};

class Counter {
public:
    Counter(int rate, Samples heard)
        : Rate(rate), Heard(std::move(heard)), MinimumGap(Length(MinimumGapSeconds)),
          Head(Length(HeadSeconds)), Stretch(Length(StretchSeconds)) {}

    long Length(double seconds) const { return long(seconds * Rate); }
    long Size() const { return long(Heard.size()); }

    // Where the clip's first sample was heard, when its start is heard between from and to:
    // the clip's first audible stretch likest what was heard from a rise above Audible.
    std::optional<long> FindStart(const Clip& clip, long from, long to) const {
        double best = 0;
        long at = 0;
        to = std::min(to, Size() - Head);
        for (long q = std::max(from, Slack + 1); q < to; ++q) {
            if (!Rises(q)) continue;
            for (long d = -Slack; d <= Slack; ++d)
                if (const double alike = Alike(Heard, q + d, clip.Sound, clip.Lead, Head);
                    alike > best)
                    best = alike, at = q + d - clip.Lead;
            if (best >= SameSound && q > at + clip.Lead + Head) break;
        }
        if (best < SameSound) return std::nullopt;
        return at;
    }

    // The clip followed through the recording from where its first sample was heard.
    Followed Follow(const Clip& clip, long start) const {
        Followed result{0, {}};
        long offset = start; // Heard[i] is clip.Sound[i - offset]
        for (long p = clip.Lead; p < clip.Last && p + offset < Size();) {
            const long q = p + offset;
            if (!Silent(Heard[q]) || Silent(clip.Sound[p])) {
                ++p;
                continue;
            }
            // Silence heard where the clip has sound.
            long end = q;
            while (end < Size() && Silent(Heard[end]))
                ++end;
            const std::optional<long> on = GoesOnAt(clip, p, end - offset, end);
            Gap gap{q, 0, 0};
            for (long i = p; i < (on ? *on : clip.Last); ++i)
                gap.Lost += !Silent(clip.Sound[i]);
            if (on) gap.Silence = end - *on - offset;
            if (gap.Silence + gap.Lost >= MinimumGap || !on) result.Gaps.push_back(gap);
            if (!on) {
                result.End = end; // the rest of the clip was never heard
                return result;
            }
            offset = end - *on;
            p = *on;
        }
        result.End = clip.Last + offset;
        return result;
    }

private:
    static constexpr long Slack = 2; // samples a server's conversion may shift a rise by

    bool Rises(long q) const {
        if (std::fabs(Heard[q]) < Audible) return false;
        for (long i = q - Slack; i < q; ++i)
            if (std::fabs(Heard[i]) >= Audible) return false;
        return true;
    }

    // Where in the clip what was heard from end on goes on: from the first sample with sound
    // that silence took the place of (from, all of it delayed) to the clip's sample that would
    // have been heard there had nothing been delayed (to, all of it lost); nothing when the
    // clip does not go on.
    std::optional<long> GoesOnAt(const Clip& clip, long from, long to, long end) const {
        double best = 0;
        long at = 0;
        for (long g = from; g <= std::min(to, clip.Last - 1); ++g) {
            if (Silent(clip.Sound[g])) continue;
            // Compared up to the clip's next audible sound: quiet alone is alike anything quiet.
            const long sound = FirstAudible(clip.Sound, g, clip.Last);
            if (sound >= clip.Last) break; // nothing audible left: the rest cannot be placed
            const long count = std::min(sound - g + Stretch, long(clip.Sound.size()) - g);
            if (const double alike = Alike(Heard, end, clip.Sound, g, count); alike > best)
                best = alike, at = g;
        }
        if (best < SameSound) return std::nullopt;
        return at;
    }

    int Rate;
    Samples Heard;
    long MinimumGap, Head, Stretch;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 5 || std::atoi(argv[1]) <= 0 || std::atoi(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: ClipGaps RATE CHANNELS FILE CLIP[,CLIP...]\n");
        return 2;
    }
    const int rate = std::atoi(argv[1]), channels = std::atoi(argv[2]);
    SDL_AudioSpec format{};
    format.freq = rate;
    format.format = AUDIO_S16LSB;
    // Converted for the server's channels as the player converts it, then taken as the
    // recording is: a mono clip made stereo may differ in the last bits of its quiet parts.
    format.channels = Uint8(channels);
    std::vector<Clip> run;
    std::stringstream list(argv[4]);
    for (std::string item; std::getline(list, item, ',');) {
        const int number = std::atoi(item.c_str());
        const auto decoded = DecodeClip(FindSoundResource(clipName(number)), format);
        if (number < 0 || number >= ClipCount || !decoded) {
            std::fprintf(stderr, "no clip %s\n", item.c_str());
            return 2;
        }
        Clip clip{number, Mono(decoded->Samples.data(),
                               decoded->Samples.size() / (2 * std::size_t(channels)), channels)};
        clip.Lead = FirstAudible(clip.Sound, 0, long(clip.Sound.size()));
        clip.Last = long(clip.Sound.size());
        while (clip.Last > 0 && Silent(clip.Sound[clip.Last - 1]))
            --clip.Last;
        run.push_back(std::move(clip));
    }

    std::ifstream file(argv[3], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", argv[3]);
        return 2;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    const Counter counter(rate, Mono(bytes.data(), bytes.size() / (2 * channels), channels));
    const auto ms = [rate](long samples) { return samples * 1000.0 / rate; };

    long clips = 0, gapped = 0, missing = 0, gaps = 0, lost = 0, longest = 0;
    int runs = 0;
    long cursor = 0;
    while (const std::optional<long> first =
               counter.FindStart(run.front(), cursor, counter.Size())) {
        ++runs;
        long at = *first;
        std::printf("run %d: heard from %.4f s\n", runs, double(at + run.front().Lead) / rate);
        for (const Clip& clip : run) {
            ++clips;
            const std::optional<long> start =
                &clip == &run.front()
                    ? first
                    : counter.FindStart(clip, at, at + counter.Length(SearchSeconds));
            if (!start) {
                ++missing;
                std::printf("run %d: clip %d missing after %.3f s\n", runs, clip.Number,
                            double(at) / rate);
                continue;
            }
            const Followed followed = counter.Follow(clip, *start);
            for (const Gap& gap : followed.Gaps) {
                std::printf("run %d: clip %d: gap at %.4f s, %.1f ms of silence, %.1f ms lost\n",
                            runs, clip.Number, double(gap.At) / rate, ms(gap.Silence),
                            ms(gap.Lost));
                lost += gap.Lost;
                longest = std::max(longest, gap.Silence + gap.Lost);
            }
            gaps += long(followed.Gaps.size());
            gapped += !followed.Gaps.empty();
            at = followed.End;
        }
        cursor = at;
    }
    std::printf("runs %d clips %ld gapped %ld missing %ld gaps %ld lost %.1f ms longest %.1f ms\n",
                runs, clips, gapped, missing, gaps, ms(lost), ms(longest));
    return 0;
}

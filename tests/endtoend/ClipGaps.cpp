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
double alike(const Samples& a, long aStart, const Samples& b, long bStart, long count) {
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

long firstAudible(const Samples& s, long from, long to) {
    while (from < to && std::fabs(s[from]) < Audible)
        ++from;
    return from;
}

bool silent(float sample) {
    return std::fabs(sample) <= Zero;
}

struct Clip {
    int number = 0;
    Samples sound;
    long lead = 0; // samples before its sound
    long last = 0; // one past its last sample that is not silent
};

struct Gap {
    long at = 0;      // in the recording
    long silence = 0; // samples of silence heard that the clip does not have
    long lost = 0;    // samples of the clip's sound never heard
};

struct Followed {
    long end = 0; // in the recording, where the next clip may begin
    std::vector<Gap> gaps;
};

class Counter {
public:
    Counter(int rate, Samples heard)
        : rate(rate), heard(std::move(heard)), minimumGap(length(MinimumGapSeconds)),
          head(length(HeadSeconds)), stretch(length(StretchSeconds)) {}

    long length(double seconds) const { return long(seconds * rate); }
    long size() const { return long(heard.size()); }

    // Where the clip's first sample was heard, when its start is heard between from and to:
    // the clip's first audible stretch likest what was heard from a rise above Audible.
    std::optional<long> findStart(const Clip& clip, long from, long to) const {
        double best = 0;
        long at = 0;
        to = std::min(to, size() - head);
        for (long q = std::max(from, Slack + 1); q < to; ++q) {
            if (!rises(q)) continue;
            for (long d = -Slack; d <= Slack; ++d)
                if (const double share = alike(heard, q + d, clip.sound, clip.lead, head);
                    share > best)
                    best = share, at = q + d - clip.lead;
            if (best >= SameSound && q > at + clip.lead + head) break;
        }
        if (best < SameSound) return std::nullopt;
        return at;
    }

    // The clip followed through the recording from where its first sample was heard.
    Followed follow(const Clip& clip, long start) const {
        Followed result{0, {}};
        long offset = start; // Heard[i] is clip.Sound[i - offset]
        for (long p = clip.lead; p < clip.last && p + offset < size();) {
            const long q = p + offset;
            if (!silent(heard[q]) || silent(clip.sound[p])) {
                ++p;
                continue;
            }
            // Silence heard where the clip has sound.
            long end = q;
            while (end < size() && silent(heard[end]))
                ++end;
            const std::optional<long> on = goesOnAt(clip, p, end - offset, end);
            Gap gap{q, 0, 0};
            for (long i = p; i < (on ? *on : clip.last); ++i)
                gap.lost += !silent(clip.sound[i]);
            if (on) gap.silence = end - *on - offset;
            if (gap.silence + gap.lost >= minimumGap || !on) result.gaps.push_back(gap);
            if (!on) {
                result.end = end; // the rest of the clip was never heard
                return result;
            }
            offset = end - *on;
            p = *on;
        }
        result.end = clip.last + offset;
        return result;
    }

private:
    static constexpr long Slack = 2; // samples a server's conversion may shift a rise by

    bool rises(long q) const {
        if (std::fabs(heard[q]) < Audible) return false;
        for (long i = q - Slack; i < q; ++i)
            if (std::fabs(heard[i]) >= Audible) return false;
        return true;
    }

    // Where in the clip what was heard from end on goes on: from the first sample with sound
    // that silence took the place of (from, all of it delayed) to the clip's sample that would
    // have been heard there had nothing been delayed (to, all of it lost); nothing when the
    // clip does not go on.
    std::optional<long> goesOnAt(const Clip& clip, long from, long to, long end) const {
        double best = 0;
        long at = 0;
        for (long g = from; g <= std::min(to, clip.last - 1); ++g) {
            if (silent(clip.sound[g])) continue;
            // Compared up to the clip's next audible sound: quiet alone is alike anything quiet.
            const long sound = firstAudible(clip.sound, g, clip.last);
            if (sound >= clip.last) break; // nothing audible left: the rest cannot be placed
            const long count = std::min(sound - g + stretch, long(clip.sound.size()) - g);
            if (const double share = alike(heard, end, clip.sound, g, count); share > best)
                best = share, at = g;
        }
        if (best < SameSound) return std::nullopt;
        return at;
    }

    int rate;
    Samples heard;
    long minimumGap, head, stretch;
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
        const auto decoded = decodeClip(findSoundResource(clipName(number)), format);
        if (number < 0 || number >= ClipCount || !decoded) {
            std::fprintf(stderr, "no clip %s\n", item.c_str());
            return 2;
        }
        Clip clip{number, mono(decoded->samples.data(),
                               decoded->samples.size() / (2 * std::size_t(channels)), channels)};
        clip.lead = firstAudible(clip.sound, 0, long(clip.sound.size()));
        clip.last = long(clip.sound.size());
        while (clip.last > 0 && silent(clip.sound[clip.last - 1]))
            --clip.last;
        run.push_back(std::move(clip));
    }

    std::ifstream file(argv[3], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", argv[3]);
        return 2;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    const Counter counter(rate, mono(bytes.data(), bytes.size() / (2 * channels), channels));
    const auto ms = [rate](long samples) { return samples * 1000.0 / rate; };

    long clips = 0, gapped = 0, missing = 0, gaps = 0, lost = 0, longest = 0;
    int runs = 0;
    long cursor = 0;
    while (const std::optional<long> first =
               counter.findStart(run.front(), cursor, counter.size())) {
        ++runs;
        long at = *first;
        std::printf("run %d: heard from %.4f s\n", runs, double(at + run.front().lead) / rate);
        for (const Clip& clip : run) {
            ++clips;
            const std::optional<long> start =
                &clip == &run.front()
                    ? first
                    : counter.findStart(clip, at, at + counter.length(SearchSeconds));
            if (!start) {
                ++missing;
                std::printf("run %d: clip %d missing after %.3f s\n", runs, clip.number,
                            double(at) / rate);
                continue;
            }
            const Followed followed = counter.follow(clip, *start);
            for (const Gap& gap : followed.gaps) {
                std::printf("run %d: clip %d: gap at %.4f s, %.1f ms of silence, %.1f ms lost\n",
                            runs, clip.number, double(gap.at) / rate, ms(gap.silence),
                            ms(gap.lost));
                lost += gap.lost;
                longest = std::max(longest, gap.silence + gap.lost);
            }
            gaps += long(followed.gaps.size());
            gapped += !followed.gaps.empty();
            at = followed.end;
        }
        cursor = at;
    }
    std::printf("runs %d clips %ld gapped %ld missing %ld gaps %ld lost %.1f ms longest %.1f ms\n",
                runs, clips, gapped, missing, gaps, ms(lost), ms(longest));
    return 0;
}

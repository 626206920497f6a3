// Names the clips in a recording of what a sound server played, in the order they were heard:
//   MonitorTrace RATE CHANNELS FILE
// FILE holds raw signed 16-bit little-endian frames at RATE with CHANNELS channels. Prints the
// clip numbers separated by spaces, e.g. "29 7 12". A clip is recognised by the normalised
// correlation of each short stretch of it with the clip as the player decodes it at RATE, which
// stays close to 1 through a server's conversions and mixing, and only when it was heard
// whole (from its first sound: a clip that cuts in is played without its leading silence) and
// at its own rate. A server that runs short of data for a moment (on a busy
// machine) plays silence and then the rest of the clip that much later: a stretch that
// straddles such a gap may differ, and what follows it is looked for later. A sound that is no
// whole clip (a clip cut off, played too fast or too slow, one not yet recorded to its end, or
// anything else) is printed as "?" and ends the trace.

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
#include <memory>
#include <string>
#include <vector>

namespace {

// Where a sound begins, as a share of full scale (-26 dB): the clips' pauses are silent, and
// their quiet tails, whose conversion for a stereo device may differ in the last bits from
// this tool's, stay below it.
constexpr float Audible = 0.05f;
// The clips worth comparing whole with a sound are those whose head (their first stretch of
// sound) is alike the sound's start; when none of them is there whole, because a gap came
// right after the sound's start, those with a mark (a stretch a little into the clip, at one of
// these offsets from its sound's start) found alike in what was heard where it would be or after a
// gap, a search that runs at about 8000 samples a second. A clip starts where its head is likest to
// the sound's start, within the slack of its first audible sample, which resampling blurs.
constexpr double HeadSeconds = 0.01;
constexpr double HeadAlike = 0.7;
constexpr double MarkOffsets[] = {0.02, 0.08};
constexpr double MarkSeconds = 0.02;
constexpr double MarkAlike = 0.7;
constexpr int CoarseRate = 8000;
constexpr double SlackSeconds = 0.002;
// Each stretch of a clip that has sound must be heard this alike. A clip is looked for in
// stretches and each where the one before it ended, give or take the jitter of resampling;
// wherever a stretch differs, a gap of silence up to GapSeconds long may follow, and the clip
// is looked for that much later. A clip that drifts by more than its creep between gaps plays
// at a rate of its own.
constexpr double StretchSeconds = 0.01;
constexpr double StretchAlike = 0.9;
constexpr double JitterSeconds = 0.001;
constexpr double CreepSeconds = 0.002;
constexpr double GapSeconds = 0.25;
// Of a clip's stretches with sound, this share may differ, at most two in a row: those that
// straddle a gap, which may also be the last.
constexpr double DifferingShare = 0.5;
constexpr int DifferingInRow = 2;

std::size_t firstAudible(const Samples& samples, std::size_t from) {
    while (from < samples.size() && std::abs(samples[from]) < Audible)
        ++from;
    return from;
}

bool hasSound(const Samples& samples, std::size_t from, std::size_t count) {
    return firstAudible(samples, from) < from + count;
}

std::size_t silentSamples(const Samples& samples, std::size_t from, std::size_t to) {
    std::size_t silent = 0;
    for (std::size_t i = from; i < to; ++i)
        silent += std::abs(samples[i]) < Audible;
    return silent;
}

// Every factor-th sample of the mean of each factor samples: a low-passed copy at a lower rate.
Samples coarse(const Samples& samples, std::size_t factor) {
    Samples coarse(samples.size() / factor);
    for (std::size_t i = 0; i < coarse.size(); ++i) {
        float sum = 0;
        for (std::size_t j = 0; j < factor; ++j)
            sum += samples[i * factor + j];
        coarse[i] = sum / float(factor);
    }
    return coarse;
}

// Normalised correlation of count samples of a and of b, from the given starts.
double alike(const Samples& a, std::size_t aStart, const Samples& b, std::size_t bStart,
             std::size_t count) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = a[aStart + i], y = b[bStart + i];
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

struct Clip {
    int number;
    Samples sound, coarseSound;
    std::size_t lead; // silent samples before its sound
};

struct Trace {
    std::size_t factor, mark, head, slack, stretch, jitter, creep, gap;
    Samples coarseHeard;

    // How alike the clip's likeliest mark is to what was heard near where it would be.
    double markLikeness(std::size_t sound, const Clip& clip) const {
        double best = 0;
        for (const double offset : MarkOffsets) {
            const std::size_t markAt =
                (clip.lead + std::size_t(offset * CoarseRate * factor)) / factor;
            const std::size_t count = mark / factor;
            if (markAt + count > clip.coarseSound.size()) continue;
            const std::size_t expected = sound + markAt * factor - clip.lead;
            for (std::size_t at = (expected > slack ? expected - slack : 0) / factor;
                 at <= (expected + gap) / factor && at + count <= coarseHeard.size(); ++at)
                best = std::max(best, alike(coarseHeard, at, clip.coarseSound, markAt, count));
        }
        return best;
    }

    struct Placed {
        double alike = 0;
        std::size_t drift = 0;
    };

    // Where count samples of the clip from from lie likest in what was heard, with the clip
    // from start on and drifted by lowest to highest samples.
    Placed place(const Samples& heard, std::size_t start, const Clip& clip, std::size_t from,
                 std::size_t count, std::size_t lowest, std::size_t highest) const {
        Placed best{0, lowest};
        for (std::size_t d = lowest; d <= highest && start + from + d + count <= heard.size(); ++d)
            if (const double share = alike(heard, start + from + d, clip.sound, from, count);
                share > best.alike)
                best = {share, d};
        return best;
    }

    // Where the clip ends when it lies whole in what was heard from start on; 0 when not.
    std::size_t wholeEnd(const Samples& heard, std::size_t start, const Clip& clip) const {
        std::size_t drift = 0, stretches = 0, differing = 0, matchedEnd = start, differed = 0;
        long drifted = 0;
        int inRow = 0;
        // Whether the clip from from on lies where it drifted to, after a gap of silence.
        const auto gapOfSilence = [&](const Placed& placed, std::size_t from) {
            return placed.drift <= drift + jitter ||
                   silentSamples(heard, matchedEnd, start + from + placed.drift) >=
                       placed.drift - drift - jitter;
        };
        for (std::size_t from = 0; from < clip.sound.size(); from += stretch) {
            const std::size_t count = std::min(stretch, clip.sound.size() - from);
            if (!hasSound(clip.sound, from, count)) continue;
            ++stretches;
            const Placed placed =
                place(heard, start, clip, from, count, drift > jitter ? drift - jitter : 0,
                      drift + (inRow > 0 ? gap : jitter));
            if (placed.alike >= StretchAlike) {
                if (inRow == 0) drifted += long(placed.drift) - long(drift);
                if (std::abs(drifted) > long(creep) || !gapOfSilence(placed, from)) return 0;
                drift = placed.drift;
                matchedEnd = start + from + drift + count;
                inRow = 0;
            } else if (++inRow > DifferingInRow || ++differing > DifferingShare * stretches + 1) {
                return 0;
            } else if (inRow == 1) {
                differed = from;
            }
        }
        // The last stretches with sound differed: the rest of the clip may lie after a gap.
        if (inRow > 0) {
            const Placed placed = place(heard, start, clip, differed, clip.sound.size() - differed,
                                        drift, drift + gap);
            if (placed.alike >= StretchAlike && gapOfSilence(placed, differed))
                drift = placed.drift;
        }
        const std::size_t end = start + clip.sound.size() + drift;
        return end <= heard.size() ? end : 0;
    }

    // The clip whose sound begins at sound and lies there whole, and where it ends.
    const Clip* find(const Samples& heard, std::size_t sound, const std::vector<Clip>& clips,
                     std::size_t& end) const {
        struct Candidate {
            double alike;
            const Clip* of;
            std::size_t start;
        };
        for (const bool byMark : {false, true}) {
            std::vector<Candidate> candidates;
            for (const Clip& clip : clips) {
                if (sound + slack < clip.lead) continue;
                const std::size_t compared = std::min(head, clip.sound.size() - clip.lead);
                Candidate best{-1, &clip, sound - std::min(sound, clip.lead)};
                for (std::size_t at = std::max(sound > slack ? sound - slack : 0, clip.lead);
                     at <= sound + slack && at + compared <= heard.size(); ++at)
                    if (const double share = alike(heard, at, clip.sound, clip.lead, compared);
                        share > best.alike)
                        best = {share, &clip, at - clip.lead};
                if (byMark) best.alike = markLikeness(sound, clip);
                if (best.alike >= (byMark ? MarkAlike : HeadAlike)) candidates.push_back(best);
            }
            std::sort(candidates.begin(), candidates.end(),
                      [](const Candidate& a, const Candidate& b) { return a.alike > b.alike; });
            // The likeliest clip is not all recorded yet: nothing can be said of this sound.
            if (!candidates.empty() &&
                candidates.front().start + candidates.front().of->sound.size() > heard.size())
                return nullptr;
            for (const Candidate& candidate : candidates)
                if ((end = wholeEnd(heard, candidate.start, *candidate.of))) return candidate.of;
        }
        return nullptr;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::atoi(argv[1]) <= 0 || std::atoi(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: MonitorTrace RATE CHANNELS FILE\n");
        return 2;
    }
    const int rate = std::atoi(argv[1]), channels = std::atoi(argv[2]);

    SDL_AudioSpec format{};
    format.freq = rate;
    format.format = AUDIO_S16LSB;
    format.channels = 1;
    std::vector<Clip> clips;
    for (int number = 0; number < ClipCount; ++number) {
        const std::string name = clipName(number);
        const std::shared_ptr<const AudioClip> decoded =
            decodeClip(findSoundResource(name), format);
        if (!decoded) {
            std::fprintf(stderr, "clip %s cannot be decoded\n", name.c_str());
            return 2;
        }
        Samples sound = mono(decoded->samples.data(), decoded->samples.size() / 2, 1);
        const std::size_t lead = firstAudible(sound, 0);
        if (lead < sound.size()) clips.push_back({number, std::move(sound), {}, lead});
    }

    std::ifstream file(argv[3], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "cannot read %s\n", argv[3]);
        return 2;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    // Silence in front, as long as the longest clip's lead, for what the sink played before the
    // recording began: a clip that cuts in as the recorder starts is heard without its lead.
    std::size_t longestLead = 0;
    for (const Clip& clip : clips)
        longestLead = std::max(longestLead, clip.lead);
    Samples heard(longestLead, 0.0f);
    const Samples recorded = mono(bytes.data(), bytes.size() / (2 * channels), channels);
    heard.insert(heard.end(), recorded.begin(), recorded.end());

    const auto samples = [rate](double seconds) { return std::size_t(seconds * rate); };
    const std::size_t factor = std::max(1, rate / CoarseRate);
    for (Clip& clip : clips)
        clip.coarseSound = coarse(clip.sound, factor);
    const Trace trace{factor,
                      samples(MarkSeconds),
                      samples(HeadSeconds),
                      samples(SlackSeconds),
                      samples(StretchSeconds),
                      samples(JitterSeconds),
                      samples(CreepSeconds),
                      samples(GapSeconds),
                      coarse(heard, factor)};
    std::string names;
    std::size_t position = 0;
    for (std::size_t sound = firstAudible(heard, 0); sound < heard.size();
         sound = firstAudible(heard, position)) {
        const Clip* clip = trace.find(heard, sound, clips, position);
        names += names.empty() ? "" : " ";
        if (!clip) {
            names += "?";
            break;
        }
        names += std::to_string(clip->number);
    }
    std::printf("%s\n", names.c_str());
    return 0;
}

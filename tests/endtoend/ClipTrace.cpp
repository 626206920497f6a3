// Names the clips in what SDL's disk driver wrote, in the order they were played:
//   ClipTrace DEVICE_FILE
// prints the clip numbers separated by spaces, e.g. "29 7 12". Each clip must be on the device
// whole, exactly as the player converts it for the device; silence may lie between clips. A
// sound that is no whole clip (a clip cut off, or anything else) is printed as "?" and ends
// the trace.

#include "PlayerDeviceFormat.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundResources.h"
#include "voice/ClipNames.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Frames {
    std::vector<std::uint8_t> Bytes;
    std::size_t Size = 1; // bytes per frame
    std::uint8_t Silence = 0;

    std::size_t Count() const { return Bytes.size() / Size; }
    bool Silent(std::size_t frame) const {
        for (std::size_t i = 0; i < Size; ++i)
            if (Bytes[frame * Size + i] != Silence) return false;
        return true;
    }
    std::size_t FirstSound(std::size_t from) const {
        while (from < Count() && Silent(from))
            ++from;
        return from;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ClipTrace DEVICE_FILE\n");
        return 2;
    }
    const std::optional<SDL_AudioSpec> format = PlayerDeviceFormat();
    if (!format) {
        std::fprintf(stderr, "no audio device on this driver\n");
        return 2;
    }
    const std::size_t frameBytes = FrameBytes(*format);

    std::vector<Frames> clips;
    for (int clip = 0; clip < ClipCount; ++clip) {
        const std::string name = clipName(clip);
        const std::shared_ptr<const AudioClip> decoded =
            DecodeClip(FindSoundResource(name), *format);
        if (!decoded) {
            std::fprintf(stderr, "clip %s cannot be decoded\n", name.c_str());
            return 2;
        }
        clips.push_back(
            {{decoded->Samples.begin(), decoded->Samples.end()}, frameBytes, format->silence});
    }

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const QByteArray bytes = file.readAll();
    const Frames device{{bytes.begin(), bytes.end()}, frameBytes, format->silence};

    std::string trace;
    std::size_t position = 0;
    for (std::size_t sound = device.FirstSound(0); sound < device.Count();
         sound = device.FirstSound(position)) {
        int found = -1;
        for (int clip = 0; clip < ClipCount && found < 0; ++clip) {
            const Frames& samples = clips[clip];
            const std::size_t lead = samples.FirstSound(0);
            if (lead > sound || sound - lead + samples.Count() > device.Count()) continue;
            const std::size_t start = sound - lead;
            if (std::memcmp(device.Bytes.data() + start * frameBytes, samples.Bytes.data(),
                            samples.Bytes.size()) == 0) {
                found = clip;
                position = start + samples.Count();
            }
        }
        trace += trace.empty() ? "" : " ";
        if (found < 0) {
            trace += "?";
            break;
        }
        trace += std::to_string(found);
    }
    std::printf("%s\n", trace.c_str());
    return 0;
}

// Names the clips in what SDL's disk driver wrote, in the order they were played:
//   ClipTrace DEVICE_FILE
// prints the clip numbers separated by spaces, e.g. "29 7 12". Each clip must be on the device
// whole, exactly as the player converts it for the device, from its first sound on: a clip that
// cuts in is played without its leading silence. Silence may lie between clips. A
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
    std::vector<std::uint8_t> bytes;
    std::size_t size = 1; // bytes per frame
    std::uint8_t silence = 0;

    std::size_t count() const { return bytes.size() / size; }
    bool silent(std::size_t frame) const {
        for (std::size_t i = 0; i < size; ++i)
            if (bytes[frame * size + i] != silence) return false;
        return true;
    }
    std::size_t firstSound(std::size_t from) const {
        while (from < count() && silent(from))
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
    const std::optional<SDL_AudioSpec> format = playerDeviceFormat();
    if (!format) {
        std::fprintf(stderr, "no audio device on this driver\n");
        return 2;
    }
    const std::size_t bytesPerFrame = frameBytes(*format);

    std::vector<Frames> clips;
    for (int clip = 0; clip < ClipCount; ++clip) {
        const std::string name = clipName(clip);
        const std::shared_ptr<const AudioClip> decoded =
            decodeClip(findSoundResource(name), *format);
        if (!decoded) {
            std::fprintf(stderr, "clip %s cannot be decoded\n", name.c_str());
            return 2;
        }
        clips.push_back(
            {{decoded->samples.begin(), decoded->samples.end()}, bytesPerFrame, format->silence});
    }

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    const QByteArray bytes = file.readAll();
    const Frames device{{bytes.begin(), bytes.end()}, bytesPerFrame, format->silence};

    std::string trace;
    std::size_t position = 0;
    for (std::size_t sound = device.firstSound(0); sound < device.count();
         sound = device.firstSound(position)) {
        int found = -1;
        for (int clip = 0; clip < ClipCount && found < 0; ++clip) {
            const Frames& samples = clips[clip];
            const std::size_t lead = samples.firstSound(0), heard = samples.count() - lead;
            if (sound + heard > device.count()) continue;
            if (std::memcmp(device.bytes.data() + sound * bytesPerFrame,
                            samples.bytes.data() + lead * bytesPerFrame,
                            heard * bytesPerFrame) == 0) {
                found = clip;
                position = sound + heard;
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

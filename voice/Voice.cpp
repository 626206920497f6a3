#include "voice/Voice.h"

#include "platform/audio/SoundService.h"
#include "voice/ClipNames.h"

namespace {

struct ReadOutEntry {
    char character;
    int clip;
};

constexpr ReadOutEntry Signs[] = {{'-', Clip::SignChange}, {'.', Clip::Point}};

// No typed entry (25 characters) or computed result (23) is longer; a pasted text may be
// megabytes long, and reading it all would hold the window for hours.
constexpr std::size_t ReadOutLength = 32;

constexpr unsigned Found = SoundResource | SoundNoDefault;

} // namespace

std::optional<int> readOutClip(char character) {
    if (character >= '0' && character <= '9') return Clip::digit(character - '0');
    for (const ReadOutEntry& entry : Signs)
        if (entry.character == character) return entry.clip;
    return std::nullopt;
}

void Voice::play(int clip, Wait wait) const {
    if (!on) return;
    const std::string name = clipName(clip);
    if (wait == Wait::None) {
        sound.play(name, Found | SoundAsync);
        return;
    }
    // A window that closes meanwhile ends the program without waiting for the clip's end: a
    // request for nothing stops what sounds, as every request does.
    waitForClip([&] { sound.play(name, Found); }, [this] { sound.play({}, SoundAsync); });
}

void Voice::readOut(const std::string& display) const {
    // A copy, so that the walk never depends on what happens while a clip is waited for.
    const std::string text = display.substr(0, ReadOutLength);
    for (char character : text)
        if (const std::optional<int> clip = readOutClip(character)) play(*clip, Wait::UntilEnd);
}

void Voice::switchOn() {
    on = true;
    play(Clip::KeypadRoll, Wait::None); // the voice answers its switching on
}

void Voice::switchOff() {
    on = false;
}

void Voice::cutOff() const {
    sound.play("RPOP", Found);
}

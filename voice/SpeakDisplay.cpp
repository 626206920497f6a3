#include "voice/SpeakDisplay.h"

#include "clips/Clips.h"
#include "voice/Beeper.h"

namespace {

struct ReadOutEntry {
    char Character;
    int Clip;
};

constexpr ReadOutEntry Signs[] = {{'-', Clip::SignChange}, {'.', Clip::Point}};

} // namespace

std::optional<int> ReadOutClip(char character) {
    if (character >= '0' && character <= '9') return Clip::Digit(character - '0');
    for (const ReadOutEntry& entry : Signs)
        if (entry.Character == character) return entry.Clip;
    return std::nullopt;
}

void SpeakDisplay(const std::string& display) {
    // No typed entry (25 characters) or computed result (23) is longer; a pasted text may be
    // megabytes long, and reading it all would hold the window for hours.
    constexpr std::size_t ReadOutLength = 32;
    // A copy, so that the walk never depends on what happens while a clip is waited for.
    const std::string text = display.substr(0, ReadOutLength);
    for (char character : text)
        if (const std::optional<int> clip = ReadOutClip(character)) Beeper(*clip, 1);
}

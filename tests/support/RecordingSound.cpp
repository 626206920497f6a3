/*
 * Keeps each play request and passes its name to onPlay when that is set. played shows each name,
 * "(none)" for an empty one, adding " waited" when SoundAsync is not set.
 */
#include "RecordingSound.h"

void RecordingSound::play(const std::string& name, unsigned flags) {
    requests.push_back({name, flags});
    if (onPlay) onPlay(name);
}

std::vector<std::string> RecordingSound::played() const {
    std::vector<std::string> texts;
    for (const Request& request : requests) {
        std::string text = request.name.empty() ? "(none)" : request.name;
        if (!(request.flags & SoundAsync)) text += " waited";
        texts.push_back(text);
    }
    return texts;
}

#include "RecordingSound.h"

#include "platform/audio/PlaySound.h"

RecordingSound::RecordingSound() {
    SetSoundService(this);
}

RecordingSound::~RecordingSound() {
    SetSoundService(nullptr);
}

void RecordingSound::Play(const std::string& name, unsigned flags) {
    Requests.push_back({name, flags});
}

std::vector<std::string> RecordingSound::Played() const {
    std::vector<std::string> played;
    for (const Request& request : Requests) {
        std::string text = request.Name.empty() ? "(none)" : request.Name;
        if (!(request.Flags & SoundAsync)) text += " waited";
        played.push_back(text);
    }
    return played;
}

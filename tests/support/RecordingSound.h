#pragma once

#include "platform/audio/SoundService.h"

#include <string>
#include <vector>

// Takes the place of the audio player while it lives and keeps every sound request.
class RecordingSound : public SoundService {
public:
    RecordingSound();
    ~RecordingSound() override;

    void Play(const std::string& name, unsigned flags) override;

    struct Request {
        std::string Name;
        unsigned Flags = 0;
        bool operator==(const Request&) const = default;
    };
    std::vector<Request> Requests;

    // The requests in a form that tables compare easily: "R07" for one that does not wait,
    // "R20 waited" for one that does, "(none)" standing for the empty name.
    std::vector<std::string> Played() const;
};

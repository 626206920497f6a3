#pragma once

#include "platform/audio/SoundService.h"

#include <functional>
#include <string>
#include <vector>

// Takes the place of the audio player where a test passes it in, and keeps every sound request.
class RecordingSound : public SoundService {
public:
    void play(const std::string& name, unsigned flags) override;

    // Called with each request's name as it is made, for a test that looks around it then.
    std::function<void(const std::string& name)> onPlay;

    struct Request {
        std::string name;
        unsigned flags = 0;
        bool operator==(const Request&) const = default;
    };
    std::vector<Request> requests;

    // The requests in a form that tables compare easily: "R07" for one that does not wait,
    // "R20 waited" for one that does, "(none)" standing for the empty name.
    std::vector<std::string> played() const;
};

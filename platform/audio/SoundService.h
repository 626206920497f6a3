#pragma once

#include <string>

// How a sound request is meant; combine with |.
enum SoundFlags : unsigned {
    SoundResource = 0x1,  // the name is one of the program's own sound resources
    SoundNoDefault = 0x2, // a name that is not found sounds nothing (there is no default sound)
    SoundAsync = 0x4,     // return once the clip has started; without it, once it has ended
};

// What plays the program's sounds by name: the audio player that main makes, or a recorder
// that a test passes in. Every request first stops the clip still sounding, so clips never
// overlap. Nothing is reported: a name that is not found, or a missing or failing audio
// device, is silence.
class SoundService {
public:
    virtual ~SoundService() = default;
    // flags: SoundFlags combined. The empty name stops what sounds.
    virtual void play(const std::string& name, unsigned flags) = 0;
};

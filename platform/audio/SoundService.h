#pragma once

#include <string>

// How a sound request is meant; combine with |.
enum SoundFlags : unsigned {
    SoundResource = 0x1,  // the name is one of the program's own sound resources
    SoundNoDefault = 0x2, // a name that is not found sounds nothing (there is no default sound)
    SoundAsync = 0x4,     // return once the clip has started; without it, once it has ended
};

// What plays the sounds that PlaySound asks for. The program uses the audio player; tests
// install a recorder.
class SoundService {
public:
    virtual ~SoundService() = default;
    // flags: SoundFlags combined.
    virtual void play(const std::string& name, unsigned flags) = 0;
};

// The service installed in place of the audio player, or nullptr; installing nullptr
// restores the audio player.
SoundService* installedSoundService();
void setSoundService(SoundService* service);

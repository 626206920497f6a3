#pragma once

#include <string>

class AudioPlayer;

// What plays the sounds that PlaySound asks for. The program uses the audio player; tests
// install a recorder.
class SoundService {
public:
    virtual ~SoundService() = default;
    // flags as in PlaySound.h.
    virtual void Play(const std::string& name, unsigned flags) = 0;
};

// The service in use; nullptr restores the audio player.
SoundService& CurrentSoundService();
void SetSoundService(SoundService* service);

// The program's one audio player, made on first use and stopped at exit.
AudioPlayer& TheAudioPlayer();

#include "voice/Beeper.h"

#include "platform/audio/PlaySound.h"
#include "platform/widgets/HeldInput.h"
#include "voice/ClipNames.h"

bool SoundEnabled = true;

void Beeper(int clip, int wait) {
    if (!SoundEnabled) return;
    const std::string name = ClipName(clip);
    constexpr unsigned flags = SoundResource | SoundNoDefault;
    if (wait == 0) {
        PlaySound(name, flags | SoundAsync);
        return;
    }
    // The clip holds the command that waits for it, not the window; a window that closes
    // meanwhile ends the program without waiting for the clip's end.
    WaitServing([&] { PlaySound(name, flags); }, [] { SilenceSound(); });
}

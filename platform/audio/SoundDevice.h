#pragma once

#include <SDL_audio.h>

// An output opened for the player on the sound server. From Start until it is destroyed, it
// asks for data by calling the fill function it was opened with, on a thread of its own, as
// SDL's audio callback is called; destroying it closes it and waits for that thread, which a
// sound server that does not answer can hold.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // The sample format it plays; its callback, buffer size and silence as SDL gives them.
    virtual const SDL_AudioSpec& format() const = 0;
    virtual void start() = 0;
    // False once nothing will be heard on it again (its server has gone). Called from the
    // fill function, so it neither waits nor allocates.
    virtual bool sounding() const = 0;
    // Whether the thread that calls the fill function needs raising to real time by the
    // player: one that nobody else raises.
    virtual bool fillThreadNeedsRaising() const = 0;
    // Called from the fill function when what it gives starts a clip that cuts off earlier
    // sound: what the server still holds of that sound is dropped, so that the new clip is heard
    // at once. Neither waits nor allocates. Devices that hold little ahead have nothing to drop.
    virtual void dropHeldSound() {}
    // Whether the first milliseconds of a clip that cuts in now may go unheard: the player then
    // keeps the silence the clip begins with rather than skip it. Called from the fill
    // function, so it neither waits nor allocates.
    virtual bool cutMayLoseItsStart() const { return false; }
    // Asks the fill function for data now, not at the device's next call: a new clip that cuts
    // in is then handed over at once. Devices that call often enough anyway do nothing.
    virtual void askNow() {}
    // Whether the player should open this kind of device before it converts the clip that opens
    // it: where the server takes longer to start the stream than converting takes, and the
    // device asks for nothing ahead, converting meanwhile delays nothing.
    virtual bool openBeforeConverting() const { return false; }
};

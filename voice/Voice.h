#pragma once

#include "clips/Clips.h"

class SoundService;

#include <functional>
#include <optional>
#include <string>

// The clip that reads a display character aloud: digits their own, '-' sign change, '.' point;
// other characters (an exponent's E) have none and are skipped without a pause.
std::optional<int> readOutClip(char character);

// The program's voice: the clips of the catalogue, the read-out of the display, and the
// menu's switch. The main window owns it; it plays through the sound service it is given.
class Voice {
public:
    // How a waited clip is waited for: runs work, which returns once the clip has ended, and
    // calls interrupt on the waiting thread should the wait have to end sooner. The window
    // serves its events meanwhile (runtime/Waits).
    using ClipWait = std::function<void(const std::function<void()>& work,
                                        const std::function<void()>& interrupt)>;

    Voice(SoundService& sound, ClipWait wait) : sound(sound), waitForClip(std::move(wait)) {}

    // Plays a clip of the catalogue; any other number asks for the empty name and so plays
    // nothing. Wait::UntilEnd returns when the clip has ended, waited for as the voice was
    // told when it was made. Each request cuts off the
    // clip still sounding. While the voice is off no request is made at all, so a clip already
    // sounding plays on.
    void play(int clip, Wait wait) const;

    // Reads a display's text aloud, character by character, each clip waited; returns after the
    // last. Only the first 32 characters are read, more than any typed or computed display
    // holds.
    void readOut(const std::string& display) const;

    // The menu commands "MakeNoise" (the voice on, answering with the keypad roll's clip every
    // time) and "Be Silent" (the voice off, nothing played).
    void switchOn();
    void switchOff();
    bool isOn() const { return on; }

    // Cuts off whatever still sounds, as the main window goes: asks for "RPOP", waited, which no
    // clip is called, so that it returns at once.
    void cutOff() const;

private:
    SoundService& sound;
    ClipWait waitForClip;
    bool on = true;
};

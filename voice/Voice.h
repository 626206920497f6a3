#pragma once

// All the main window uses of the voice: Beeper, the read-out, and the menu's switches.
#include "voice/Beeper.h"
#include "voice/SpeakDisplay.h"

// The menu commands "MakeNoise" (voice on, and the keypad roll's clip every time) and "Be Silent"
// (voice off, nothing played).
void MakeNoise();
void BeSilent();

// The closing sound request, made when the main window goes: "RPOP", waited. No clip has
// that name, so it cuts off whatever still sounds and returns at once.
void PlayClosingSound();

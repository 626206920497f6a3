#pragma once

// The recorded voice clips that commands play, by what they say; clip n is the sound resource
// "Rnn", and the catalogue (resources/clips/catalogue.json) lists them all. The digits are
// clips 0 to 9; a clip not named here is carried but belongs to no command. Needs nothing, so
// that both the engine and the voice may use it.
namespace Clip {

constexpr int digit(int n) {
    return n;
}
constexpr int SignChange = 10; // also the read-out of a minus sign
constexpr int Point = 11;
constexpr int Plus = 12;
constexpr int Minus = 13;
constexpr int Times = 14;
constexpr int Divide = 15;
constexpr int Reciprocal = 16;
constexpr int Percent = 17;
constexpr int Power = 18;
constexpr int SquareRoot = 19;
constexpr int Equals = 20;
constexpr int Clear = 21;
constexpr int ClearEntry = 22;
constexpr int Backspace = 23;
constexpr int Copy = 24;
constexpr int Paste = 25;
constexpr int Store = 26;
constexpr int Recall = 27;
constexpr int MemoryClear = 28;
constexpr int Greeting = 29; // also the About window
constexpr int Help = 30;
constexpr int KeypadRoll = 31; // also the voice switched on
constexpr int RepeatedEquals = 34;

} // namespace Clip

// How a request to play a clip returns: at once, or once the clip has ended.
enum class Wait { None, UntilEnd };

#pragma once

class TForm1;

// The handler that a typed character runs, when no caption letter took it; nullptr for a
// character that does nothing. Made from the keypad's layout rows.
using KeyHandler = void (TForm1::*)();
KeyHandler HandlerForKey(char key);

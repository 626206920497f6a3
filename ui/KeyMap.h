#pragma once

class TForm1;

// The handler that a typed character runs, when no caption letter took it; nullptr for a
// character that does nothing.
using KeyHandler = void (TForm1::*)();
KeyHandler HandlerForKey(char key);

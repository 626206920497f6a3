#pragma once

class QEvent;
class QObject;

// A screen reader sees the keyboard through the programs it reads: each key typed in a window
// goes first to the desktop's accessibility registry, which asks the screen reader whether it
// takes the key for itself (Where Am I, flat review, stop speaking), and only a key it does not
// take reaches the window. Qt 6.4 hands the key on to the window when the registry has not
// answered within a tenth of a second, so that a busy screen reader's own command became a
// key of the calculator's (Where Am I, on the keypad's Enter, became "="). Here the registry
// has as long to answer as it takes the screen reader to, and keys reach the window in the
// order they were typed. A key typed into a menu that has closed by the time the key is handed
// on (a key typed right after the one that chose an item) goes to the window that has the
// keyboard then, as it would have without a screen reader.

// Takes over a key event that the window system sends while a screen reader listens: true
// when taken, in which case a copy reaches receiver (or, should it have closed, the window
// with the keyboard) later unless the screen reader takes the key. Anything else is left alone.
bool takeKeyForScreenReader(QObject* receiver, QEvent* event);

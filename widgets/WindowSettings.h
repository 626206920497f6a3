#pragma once

#include "widgets/Colors.h"
#include "widgets/Font.h"

class QWidget;

// How a window's frame looks: an ordinary window's, or a tool window's narrower one, with
// no minimise or maximise button.
enum class WindowFrame { Normal, Tool };

// The buttons on an ordinary window's title bar; the close button comes with the window menu.
struct TitleBarButtons {
    bool windowMenu = true;
    bool minimize = true;
    bool maximize = true;
};

// A top-level window's settings as one row of its description; every window applies its own
// the same way.
struct WindowSettings {
    const char* name;
    const char* caption;
    WindowFrame frame;
    int clientWidth;
    int clientHeight;
    LayoutColor color;
    LayoutFont font;
    bool staysOnTop;
    // Centred on the screen, frame and all, as it first shows.
    bool centred;
    TitleBarButtons buttons = {}; // a tool window's frame has no minimise or maximise button
};

// Makes window a top-level window of fixed client size as settings say. It keeps the keyboard
// for its focused control, or for itself while none has the focus: it is no Tab stop of its
// own. Its controls come to assistive technology in reading order (see Accessible.h).
void applyWindowSettings(QWidget& window, const WindowSettings& settings);

// Shows window, raised above the others and holding the keyboard.
void showActive(QWidget& window);

// Gives window a new client height, keeping its top-left corner and width.
void setClientHeight(QWidget& window, int height);

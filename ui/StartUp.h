#pragma once

#include <thread>

class QWidget;

// Fontconfig reads and parses its whole configuration the first time any font is needed: the
// largest single cost before the first frame. Begun on a thread of its own at the start of
// the program, it overlaps with connecting to the display and building the main window.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp() { wait(); }
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Returns once the configuration is loaded, so that nothing loads it twice.
    void wait();

private:
    std::thread loader;
};

// Shows the window and runs the event loop, holding user input back, until its first frame
// is out or a second has passed. The windows built after it stay hidden until asked for;
// building them first, their fonts above all, would only delay the first frame. The first
// font is needed when the window first paints: only then does it wait for fonts.
void showFirstFrame(QWidget& window, FontConfigWarmUp& fonts);

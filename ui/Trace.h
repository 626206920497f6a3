#pragma once

#include <memory>

class AudioPlayer;
class QApplication;

// The program's Qt application object. With OSTAVIN_TRACE=1 in the environment it also
// reports, for the benchmark in bench/, on standard error and in microseconds of the
// monotonic clock: "ostavin-trace main T" when main began, "ostavin-trace first-frame T" when
// the first frame of a window painted by the program had been painted and handed to the
// window system, "ostavin-trace key T0 T1" for each key from reaching a window to the end of
// its handling, repaints included, and "ostavin-trace fill T BYTES" for each time the sound
// device asked for data, written once the device has closed, followed by
// "ostavin-trace device-closed" (player's device). Without it nothing is reported and nothing
// is measured.
std::unique_ptr<QApplication> createQtApplication(int& argc, char** argv, AudioPlayer& player);

#pragma once

#include "engine/Calculator.h"
#include "engine/EngineHost.h"

#include <optional>
#include <string>
#include <vector>

// Records what the engine asks of its window, one token per call:
//   c7 / w20    clip 7 without waiting / clip 20 waited
//   say:TEXT    the read-out of the display
//   P / R       repaint at once / repaint requested
//   M+ / M-     Store indicator on / off
//   copy:TEXT   text put on the clipboard
class RecordingHost : public EngineHost {
public:
    void play(int clip, Wait wait) override;
    void readOutDisplay() override;
    void repaintNow() override;
    void requestRepaint() override;
    void showMemoryInUse(bool on) override;
    bool clipboardHasText() override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;

    // The tokens recorded since the last call, joined by spaces.
    std::string takeLog();

    std::optional<std::string> clipboard; // empty: the clipboard offers no text
    bool clipboardBusy = false;
    std::vector<std::string> log;
    const Calculator* reads = nullptr; // whose display a read-out speaks
};

// A fresh calculator on its own recording host, for one case.
struct RecordedCalculator {
    RecordedCalculator() { recorder.reads = &engine; }
    RecordedCalculator(const RecordedCalculator&) = delete;
    RecordedCalculator& operator=(const RecordedCalculator&) = delete;

    RecordingHost recorder;
    Calculator engine{recorder};
};

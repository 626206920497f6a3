#pragma once

#include "clips/Clips.h"

#include <string>

// What the engine needs of the window around it. The main window implements it;
// tests replace it with a recorder.
class EngineHost {
public:
    virtual ~EngineHost() = default;

    // The one entry point for sound: returns at once, or with Wait::UntilEnd once the clip has
    // ended.
    virtual void play(int clip, Wait wait) = 0;
    // Reads the display aloud, returning when the last clip has ended.
    virtual void readOutDisplay() = 0;

    // Paints the display now, before the command goes on.
    virtual void repaintNow() = 0;
    // Marks the whole window for painting when the event loop next runs.
    virtual void requestRepaint() = 0;

    virtual void showMemoryInUse(bool on) = 0;

    // Each may throw ClipboardError when the clipboard cannot be opened.
    virtual bool clipboardHasText() = 0;
    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
};

// A host that plays, paints and shows nothing and has an empty clipboard: the engine on its
// own.
class SilentHost final : public EngineHost {
public:
    void play(int, Wait) override {}
    void readOutDisplay() override {}
    void repaintNow() override {}
    void requestRepaint() override {}
    void showMemoryInUse(bool) override {}
    bool clipboardHasText() override { return false; }
    std::string clipboardText() override { return {}; }
    void setClipboardText(const std::string&) override {}
};

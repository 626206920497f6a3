#pragma once

#include <string>

// What the engine needs of the window around it. The main window implements it;
// tests replace it with a recorder.
class EngineHost {
public:
    virtual ~EngineHost() = default;

    // The one entry point for sound: wait 0 returns at once, any other value when the
    // clip has ended.
    virtual void Beeper(int clip, int wait) = 0;
    // Reads the display aloud, returning when the last clip has ended.
    virtual void SpeakDisplay() = 0;

    // Paints the display now, before the command goes on.
    virtual void RepaintNow() = 0;
    // Marks the whole window for painting when the event loop next runs.
    virtual void RequestRepaint() = 0;

    virtual void SetStoreIndicator(bool on) = 0;

    // Each may throw ClipboardError when the clipboard cannot be opened.
    virtual bool ClipboardHasText() = 0;
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
};

// A host that plays, paints and shows nothing and has an empty clipboard: the engine on its
// own.
class SilentHost final : public EngineHost {
public:
    void Beeper(int, int) override {}
    void SpeakDisplay() override {}
    void RepaintNow() override {}
    void RequestRepaint() override {}
    void SetStoreIndicator(bool) override {}
    bool ClipboardHasText() override { return false; }
    std::string ClipboardText() override { return {}; }
    void SetClipboardText(const std::string&) override {}
};

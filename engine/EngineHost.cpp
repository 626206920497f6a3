/*
 * Keeps one process-wide current host and falls back to a do-nothing host, so the engine runs with
 * no window. Host() returns the current host, and SetEngineHost replaces it.
 */
#include "engine/EngineHost.h"

namespace {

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

SilentHost Silent;
EngineHost* Current = &Silent;

} // namespace

EngineHost& Host() {
    return *Current;
}

void SetEngineHost(EngineHost* host) {
    // A null pointer restores the silent host, so Current is never null.
    Current = host ? host : &Silent;
}

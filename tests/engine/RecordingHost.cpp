#include "RecordingHost.h"

#include "engine/Exceptions.h"

void RecordingHost::play(int clip, Wait wait) {
    Log.push_back((wait == Wait::UntilEnd ? "w" : "c") + std::to_string(clip));
}

void RecordingHost::readOutDisplay() {
    Log.push_back("say:" + (Reads ? Reads->displayText() : std::string()));
}

void RecordingHost::repaintNow() {
    Log.push_back("P");
}

void RecordingHost::requestRepaint() {
    Log.push_back("R");
}

void RecordingHost::showMemoryInUse(bool on) {
    Log.push_back(on ? "M+" : "M-");
}

bool RecordingHost::clipboardHasText() {
    if (ClipboardBusy) throw ClipboardError();
    return Clipboard.has_value();
}

std::string RecordingHost::clipboardText() {
    if (ClipboardBusy) throw ClipboardError();
    return Clipboard.value_or("");
}

void RecordingHost::setClipboardText(const std::string& text) {
    if (ClipboardBusy) throw ClipboardError();
    Clipboard = text;
    Log.push_back("copy:" + text);
}

std::string RecordingHost::TakeLog() {
    std::string joined;
    for (const auto& token : Log)
        joined += (joined.empty() ? "" : " ") + token;
    Log.clear();
    return joined;
}

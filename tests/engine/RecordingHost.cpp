#include "RecordingHost.h"

#include "engine/Exceptions.h"

void RecordingHost::Beeper(int clip, int wait) {
    Log.push_back((wait ? "w" : "c") + std::to_string(clip));
}

void RecordingHost::SpeakDisplay() {
    Log.push_back("say:" + (Reads ? Reads->displayText() : std::string()));
}

void RecordingHost::RepaintNow() {
    Log.push_back("P");
}

void RecordingHost::RequestRepaint() {
    Log.push_back("R");
}

void RecordingHost::SetStoreIndicator(bool on) {
    Log.push_back(on ? "M+" : "M-");
}

bool RecordingHost::ClipboardHasText() {
    if (ClipboardBusy) throw ClipboardError();
    return Clipboard.has_value();
}

std::string RecordingHost::ClipboardText() {
    if (ClipboardBusy) throw ClipboardError();
    return Clipboard.value_or("");
}

void RecordingHost::SetClipboardText(const std::string& text) {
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

/*
 * Implements the test host. Each EngineHost call appends one token to log. The clipboard calls
 * read or write the optional clipboard and throw ClipboardError while clipboardBusy is set.
 * takeLog joins the tokens with single spaces and clears them.
 */
#include "RecordingHost.h"

#include "engine/Exceptions.h"

void RecordingHost::play(int clip, Wait wait) {
    log.push_back((wait == Wait::UntilEnd ? "w" : "c") + std::to_string(clip));
}

void RecordingHost::readOutDisplay() {
    // A read-out with no calculator to read logs "say:" with nothing after it.
    log.push_back("say:" + (reads ? reads->displayText() : std::string()));
}

void RecordingHost::repaintNow() {
    log.push_back("P");
}

void RecordingHost::requestRepaint() {
    log.push_back("R");
}

void RecordingHost::showMemoryInUse(bool on) {
    log.push_back(on ? "M+" : "M-");
}

bool RecordingHost::clipboardHasText() {
    if (clipboardBusy) throw ClipboardError();
    return clipboard.has_value();
}

std::string RecordingHost::clipboardText() {
    if (clipboardBusy) throw ClipboardError();
    return clipboard.value_or("");
}

void RecordingHost::setClipboardText(const std::string& text) {
    if (clipboardBusy) throw ClipboardError();
    clipboard = text;
    log.push_back("copy:" + text);
}

std::string RecordingHost::takeLog() {
    std::string joined;
    for (const auto& token : log)
        joined += (joined.empty() ? "" : " ") + token;
    log.clear();
    return joined;
}

// Reads 123456789 aloud TIMES times through the program's own voice and player, as the "="
// key does after the equals clip, 0.7 s apart, and reports the device it played on. What the
// sound server played is recorded by the caller and counted by ClipGaps (tests/endtoend).
// Usage: play_readouts TIMES

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/ServerLatency.h"
#include "platform/audio/SoundService.h"
#include "voice/Voice.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr const char* ReadOut = "123456789";
constexpr auto Pause = 700ms; // between read-outs, shorter than the player's idle delay

} // namespace

int main(int argc, char** argv) {
    askForServerLatency(); // as the program does
    if (argc != 2) {
        std::fprintf(stderr, "usage: play_readouts TIMES\n");
        return 2;
    }
    const int times = std::max(1, std::atoi(argv[1]));
    AudioPlayer player;
    // No window to serve: a waited clip blocks until its end.
    const Voice voice(player, [](const auto& work, const auto&) { work(); });
    std::string driver = "none";
    for (int i = 0; i < times; ++i) {
        voice.readOut(ReadOut);
        if (const char* current = SDL_GetCurrentAudioDriver()) driver = current;
        std::this_thread::sleep_for(Pause);
    }
    const std::optional<SDL_AudioSpec> format = player.deviceFormat();
    const PlaybackRecord record = player.record();
    player.stop();
    if (!format) {
        std::printf("no audio device\n");
        return 1;
    }
    std::printf("driver %s: %d Hz, %d frames per buffer (%.1f ms); %llu clips started, %llu "
                "ended\n",
                driver.c_str(), format->freq, format->samples,
                format->samples * 1000.0 / format->freq,
                static_cast<unsigned long long>(record.started),
                static_cast<unsigned long long>(record.ended));
    return 0;
}

// Measures the voice's latencies on this machine's default SDL audio set-up (or the driver
// named by SDL_AUDIODRIVER):
// - how long starting the audio thread and a first request hold the calling thread;
// - from a request without waiting to its first frames being handed to the device;
// - from the end of a waited clip (its first frames handed over plus its length) to the
//   moment the waited request returns;
// - from a request after the device was closed for being idle to its first frames, which
//   includes opening the device again.
// Usage: voice_latency [rounds]   (the idle rounds are a tenth of them, at least 3)

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/ServerLatency.h"
#include "platform/audio/SoundService.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void report(const char* what, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const double median = values.size() % 2
                              ? values[values.size() / 2]
                              : (values[values.size() / 2 - 1] + values[values.size() / 2]) / 2;
    std::printf("%-46s median %7.3f ms   min %7.3f   max %7.3f   (%zu runs)\n", what, median,
                values.front(), values.back(), values.size());
}

std::string clip(int clip) {
    char name[4];
    std::snprintf(name, sizeof name, "R%02d", clip);
    return name;
}

} // namespace

int main(int argc, char** argv) {
    askForServerLatency(); // as the program does
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    const unsigned async = SoundResource | SoundNoDefault | SoundAsync;
    const unsigned waited = SoundResource | SoundNoDefault;
    AudioPlayer player;

    Clock::time_point before = Clock::now();
    player.start();
    const Clock::duration start = Clock::now() - before;
    before = Clock::now();
    player.play("R29", async); // the greeting, asked for while the device is still opening
    const Clock::duration firstCall = Clock::now() - before;
    if (!player.waitFor([](const PlaybackRecord& r) { return r.started == 1; }, 10s)) {
        std::printf(player.deviceFormat() ? "The device took no clip within 10 s.\n"
                                          : "No audio device: every request is silence.\n");
        return 1;
    }
    const double firstSound = milliseconds(player.record().lastStart - before);
    const SDL_AudioSpec format = *player.deviceFormat();
    std::printf("driver %s: %d Hz, %d channels, %d-bit, %d frames per buffer (%.1f ms)\n",
                SDL_GetCurrentAudioDriver(), format.freq, format.channels,
                SDL_AUDIO_BITSIZE(format.format), format.samples,
                format.samples * 1000.0 / format.freq);
    std::printf("%-46s %7.3f ms\n", "Start() holds the calling thread", milliseconds(start));
    std::printf("%-46s %7.3f ms\n", "first request holds the calling thread",
                milliseconds(firstCall));
    std::printf("%-46s %7.3f ms\n", "first request to first frames (opens device)", firstSound);

    // Requests without waiting, each cutting off the one before, as quick keys do. A random
    // pause first, so that requests fall anywhere in the device's buffer period rather than
    // just after the callback that reported the previous start.
    std::mt19937 random(1);
    std::uniform_int_distribution<int> pause(0, 25'000);
    std::vector<double> firstUse, steady;
    for (int round = 0; round < rounds; ++round) {
        const int number = round % 31;
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        const std::uint64_t started = player.record().started;
        before = Clock::now();
        player.play(clip(number), async);
        player.waitFor([&](const PlaybackRecord& r) { return r.started > started; }, 10s);
        const double latency = milliseconds(player.record().lastStart - before);
        (round < 31 ? firstUse : steady).push_back(latency);
    }
    report("request to first frames, first use of a clip", firstUse);
    if (!steady.empty()) report("request to first frames, clip used before", steady);

    // Waited requests of the shortest clip.
    std::vector<double> late;
    for (int round = 0; round < std::max(1, rounds / 2); ++round) {
        player.play("R32", waited);
        const Clock::time_point returned = Clock::now();
        const PlaybackRecord record = player.record();
        late.push_back(milliseconds(returned - (record.lastStart + record.lastLength)));
    }
    report("waited clip's end to the request's return", late);

    // Each round waits for the device to be closed, AudioPlayer::IdleDelay after the last
    // clip, before its request.
    std::vector<double> reopened;
    for (int round = 0; round < std::max(3, rounds / 10); ++round) {
        const PlaybackRecord record = player.record();
        if (!player.waitFor([&](const PlaybackRecord& r) { return r.closed > record.closed; },
                            AudioPlayer::IdleDelay + 10s)) {
            std::printf("The device was not closed once idle.\n");
            return 1;
        }
        before = Clock::now();
        player.play(clip(round % 31), async);
        player.waitFor([&](const PlaybackRecord& r) { return r.started > record.started; }, 10s);
        reopened.push_back(milliseconds(player.record().lastStart - before));
    }
    report("request to first frames after an idle close", reopened);
    player.stop();
    return 0;
}

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/PlaySound.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr unsigned Async = SoundResource | SoundNoDefault | SoundAsync;
constexpr unsigned Waited = SoundResource | SoundNoDefault;

bool ClipStarted(const PlaybackRecord& record) {
    return record.Started >= 1;
}

// Start-up asks for the greeting before the first frame and holds it back until then.
TEST(SoundHold, KeepsARequestUntilStartedThenPlaysIt) {
    AudioPlayer player;
    player.Hold();
    player.Play("R29", Async);
    EXPECT_FALSE(player.WaitFor(ClipStarted, 300ms)) << "played while held";
    player.Start();
    EXPECT_TRUE(player.WaitFor(ClipStarted, 5s));
}

TEST(SoundHold, AWaitedRequestIsServedAtOnce) {
    AudioPlayer player;
    player.Hold();
    player.Play("R32", Waited); // returns only once played: held, it would never return
    EXPECT_EQ(player.Record().Ended, 1u);
}

} // namespace

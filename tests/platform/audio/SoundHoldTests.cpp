#include "platform/audio/AudioPlayer.h"
#include "platform/audio/SoundService.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr unsigned Async = SoundResource | SoundNoDefault | SoundAsync;
constexpr unsigned Waited = SoundResource | SoundNoDefault;

bool clipStarted(const PlaybackRecord& record) {
    return record.started >= 1;
}

// Start-up asks for the greeting before the first frame and holds it back until then.
TEST(SoundHold, KeepsARequestUntilStartedThenPlaysIt) {
    AudioPlayer player;
    player.hold();
    player.play("R29", Async);
    EXPECT_FALSE(player.waitFor(clipStarted, 300ms)) << "played while held";
    player.start();
    EXPECT_TRUE(player.waitFor(clipStarted, 5s));
}

TEST(SoundHold, AWaitedRequestIsServedAtOnce) {
    AudioPlayer player;
    player.hold();
    player.play("R32", Waited); // returns only once played: held, it would never return
    EXPECT_EQ(player.record().ended, 1u);
}

} // namespace

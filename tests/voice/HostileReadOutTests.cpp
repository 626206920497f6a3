#include "RecordingSound.h"

#include "ServedWait.h"
#include "voice/Voice.h"

#include <gtest/gtest.h>

namespace {

// The read-out of a display of this many characters, each a digit 1 to 9 in turn.
std::vector<std::string> readOutOf(std::size_t length) {
    RecordingSound sound;
    std::string display;
    for (std::size_t i = 0; i < length; ++i)
        display += char('1' + i % 9);
    Voice(sound, waitServingEvents).readOut(display);
    return sound.played();
}

// A pasted text may be megabytes long; reading it all, each clip waited, would hold the window
// for hours. The read-out stops after 32 characters, more than a typed or computed display has.
TEST(HostileReadOut, StopsAfterThirtyTwoCharacters) {
    for (const std::size_t length : {25u, 32u}) {
        const std::vector<std::string> played = readOutOf(length);
        ASSERT_EQ(played.size(), length);
        EXPECT_EQ(played.back(), "R0" + std::to_string(1 + (length - 1) % 9) + " waited");
    }
    EXPECT_EQ(readOutOf(33), readOutOf(32));
    EXPECT_EQ(readOutOf(1 << 20), readOutOf(32));
}

} // namespace

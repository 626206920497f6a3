/*
 * Drives a Voice over a RecordingSound, which logs each sound request, and checks the names and
 * flags it asks for. Clips are named R plus two digits, RPOP cuts off, and numbers outside the
 * catalogue give the empty name. Waited clips are requested without SoundAsync. Switching on plays
 * R31, switching off silences everything, and a read-out maps display characters to clips,
 * skipping those that have none.
 */
#include "RecordingSound.h"

#include "ServedWait.h"
#include "platform/audio/SoundService.h"
#include "voice/ClipNames.h"
#include "voice/Voice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

struct VoiceTest : testing::Test {
    RecordingSound sound;
    Voice speaker{sound, waitServingEvents};
};

TEST_F(VoiceTest, PlayAsksForTheClipByNameWaitingOnlyWhenTold) {
    struct Case {
        int clip;
        ::Wait wait;
        RecordingSound::Request expected;
    };
    // Each request names an embedded resource and asks for no default sound if it is missing.
    const unsigned found = SoundResource | SoundNoDefault;
    const std::string last = "R" + std::to_string(ClipCount - 1); // the catalogue's last clip
    const Case cases[] = {
        {0, Wait::None, {"R00", found | SoundAsync}},
        {9, Wait::UntilEnd, {"R09", found}},
        {20, Wait::UntilEnd, {"R20", found}},
        {ClipCount - 1, Wait::None, {last, found | SoundAsync}},
        {31, Wait::UntilEnd, {"R31", found}},
        {ClipCount, Wait::UntilEnd, {"", found}}, // beyond the catalogue: the empty name
        {-1, Wait::None, {"", found | SoundAsync}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "play(" << c.clip << ", "
                     << (c.wait == Wait::UntilEnd ? "until end" : "none") << ")");
        // Cleared per case so that each play is matched against its own single request.
        sound.requests.clear();
        speaker.play(c.clip, c.wait);
        EXPECT_THAT(sound.requests, ElementsAre(c.expected));
    }
}

TEST_F(VoiceTest, SilentVoiceMakesNoRequestAtAll) {
    speaker.switchOff();
    speaker.play(7, Wait::None);
    speaker.play(20, Wait::UntilEnd);
    speaker.readOut("-12.5");
    // A second switchOff while already off still makes no request.
    speaker.switchOff();
    EXPECT_FALSE(speaker.isOn());
    // Not even the request that would cut off a clip still sounding: it plays on.
    EXPECT_THAT(sound.requests, IsEmpty());
}

TEST_F(VoiceTest, SwitchingOnPlaysTheRollClipEveryTime) {
    speaker.switchOff();
    speaker.switchOn();
    EXPECT_TRUE(speaker.isOn());
    speaker.switchOn();
    speaker.play(3, Wait::None);
    // R31 is played on every switchOn, even when the voice is already on, then the played clip
    // follows.
    EXPECT_THAT(sound.played(), ElementsAre("R31", "R31", "R03"));
}

TEST_F(VoiceTest, ReadOutSpeaksEachCharacterThatHasAClipWaitingForEach) {
    struct Case {
        std::string display;
        std::vector<std::string> expected;
    };
    // Digits map to R00 to R09, '-' to R10 and '.' to R11; E and the letters of INF and NAN have
    // no clip and are skipped, as is the space.
    const Case cases[] = {
        {"-12.5", {"R10 waited", "R01 waited", "R02 waited", "R11 waited", "R05 waited"}},
        {"100", {"R01 waited", "R00 waited", "R00 waited"}},
        {"1.5E20", {"R01 waited", "R11 waited", "R05 waited", "R02 waited", "R00 waited"}},
        {"2E-6", {"R02 waited", "R10 waited", "R06 waited"}},
        {"", {}},
        {"1234567890123456789012345",
         {"R01 waited", "R02 waited", "R03 waited", "R04 waited", "R05 waited",
          "R06 waited", "R07 waited", "R08 waited", "R09 waited", "R00 waited",
          "R01 waited", "R02 waited", "R03 waited", "R04 waited", "R05 waited",
          "R06 waited", "R07 waited", "R08 waited", "R09 waited", "R00 waited",
          "R01 waited", "R02 waited", "R03 waited", "R04 waited", "R05 waited"}},
        {"INF -NAN", {"R10 waited"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        // Cleared per case so that each read-out is compared alone.
        sound.requests.clear();
        speaker.readOut(c.display);
        EXPECT_THAT(sound.played(), ElementsAreArray(c.expected));
    }
}

TEST_F(VoiceTest, CutOffAsksForItsOwnNameAndWaits) {
    speaker.cutOff();
    // RPOP is requested without SoundAsync, which is how a waited clip is asked for.
    EXPECT_THAT(sound.requests,
                ElementsAre(RecordingSound::Request{"RPOP", SoundResource | SoundNoDefault}));
}

} // namespace

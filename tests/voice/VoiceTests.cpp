#include "RecordingSound.h"

#include "platform/audio/PlaySound.h"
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
    RecordingSound Sound;
    Voice Speaker;
};

TEST_F(VoiceTest, PlayAsksForTheClipByNameWaitingOnlyWhenTold) {
    struct Case {
        int Clip;
        ::Wait Wait;
        RecordingSound::Request Expected;
    };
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
                     << "play(" << c.Clip << ", "
                     << (c.Wait == Wait::UntilEnd ? "until end" : "none") << ")");
        Sound.Requests.clear();
        Speaker.play(c.Clip, c.Wait);
        EXPECT_THAT(Sound.Requests, ElementsAre(c.Expected));
    }
}

TEST_F(VoiceTest, SilentVoiceMakesNoRequestAtAll) {
    Speaker.switchOff();
    Speaker.play(7, Wait::None);
    Speaker.play(20, Wait::UntilEnd);
    Speaker.readOut("-12.5");
    Speaker.switchOff();
    EXPECT_FALSE(Speaker.isOn());
    // Not even the request that would cut off a clip still sounding: it plays on.
    EXPECT_THAT(Sound.Requests, IsEmpty());
}

TEST_F(VoiceTest, SwitchingOnPlaysTheRollClipEveryTime) {
    Speaker.switchOff();
    Speaker.switchOn();
    EXPECT_TRUE(Speaker.isOn());
    Speaker.switchOn();
    Speaker.play(3, Wait::None);
    EXPECT_THAT(Sound.Played(), ElementsAre("R31", "R31", "R03"));
}

TEST_F(VoiceTest, ReadOutSpeaksEachCharacterThatHasAClipWaitingForEach) {
    struct Case {
        std::string Display;
        std::vector<std::string> Expected;
    };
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
        SCOPED_TRACE(c.Display);
        Sound.Requests.clear();
        Speaker.readOut(c.Display);
        EXPECT_THAT(Sound.Played(), ElementsAreArray(c.Expected));
    }
}

TEST_F(VoiceTest, CutOffAsksForItsOwnNameAndWaits) {
    Speaker.cutOff();
    EXPECT_THAT(Sound.Requests,
                ElementsAre(RecordingSound::Request{"RPOP", SoundResource | SoundNoDefault}));
}

} // namespace

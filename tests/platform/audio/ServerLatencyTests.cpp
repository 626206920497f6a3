#include "platform/audio/ServerLatency.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr const char* Variable = "PULSE_LATENCY_MSEC";

std::optional<std::string> Value() {
    const char* value = std::getenv(Variable);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(ServerLatencyTests, AsksLibpulseForItsOwnUnlessTheUserHasAskedForAnother) {
    const std::optional<std::string> saved = Value();
    const std::string own = std::to_string(ServerLatency.count());
    struct Case {
        const char* UsersOwn;
        std::string Expected;
    };
    for (const Case& c : {Case{nullptr, own}, Case{"250", "250"}}) {
        c.UsersOwn ? setenv(Variable, c.UsersOwn, 1) : unsetenv(Variable);
        AskForServerLatency();
        EXPECT_EQ(Value(), c.Expected) << (c.UsersOwn ? c.UsersOwn : "unset");
    }
    saved ? setenv(Variable, saved->c_str(), 1) : unsetenv(Variable);
}

} // namespace

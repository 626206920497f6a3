/*
 * Checks that askForServerLatency sets PULSE_LATENCY_MSEC to ServerLatency's count when the
 * variable is unset, and leaves a value the user already set as it is. The variable's earlier
 * state is saved first and put back at the end, so later tests in the same process see what they
 * started with.
 */
#include "platform/audio/ServerLatency.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr const char* Variable = "PULSE_LATENCY_MSEC";

std::optional<std::string> value() {
    const char* value = std::getenv(Variable);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(ServerLatencyTests, AsksLibpulseForItsOwnUnlessTheUserHasAskedForAnother) {
    const std::optional<std::string> saved = value();
    const std::string own = std::to_string(ServerLatency.count());
    struct Case {
        const char* usersOwn;
        std::string expected;
    };
    for (const Case& c : {Case{nullptr, own}, Case{"250", "250"}}) {
        c.usersOwn ? setenv(Variable, c.usersOwn, 1) : unsetenv(Variable);
        askForServerLatency();
        EXPECT_EQ(value(), c.expected) << (c.usersOwn ? c.usersOwn : "unset");
    }
    // Restores the saved value, or unsets the variable if it was unset before the test.
    saved ? setenv(Variable, saved->c_str(), 1) : unsetenv(Variable);
}

} // namespace

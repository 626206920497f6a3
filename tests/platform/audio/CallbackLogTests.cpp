/*
 * Checks that a CallbackLog with room for three calls keeps only the newest ones, oldest first. It
 * also checks that takeAll empties the log, and that a call noted afterwards is the only one kept.
 */
#include "platform/audio/CallbackLog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> bytesOf(const std::vector<CallbackLog::Call>& calls) {
    std::vector<int> bytes;
    for (const CallbackLog::Call& call : calls)
        bytes.push_back(call.bytes);
    return bytes;
}

} // namespace

TEST(CallbackLog, KeepsTheNewestCallsOldestFirstAndEmptiesWhenTaken) {
    struct Case {
        int noted;
        std::vector<int> kept;
    };
    // Noting 5 calls with bytes 1 to 5 keeps 3, 4 and 5; noting 0 keeps none.
    for (const Case& test : {Case{0, {}}, Case{2, {1, 2}}, Case{3, {1, 2, 3}}, Case{5, {3, 4, 5}},
                             Case{7, {5, 6, 7}}}) {
        CallbackLog log(3);
        for (int n = 1; n <= test.noted; ++n)
            log.note({{}, n});
        EXPECT_EQ(bytesOf(log.takeAll()), test.kept) << test.noted << " noted";
        EXPECT_TRUE(log.takeAll().empty()) << test.noted << " noted, taken twice";
        log.note({{}, 9});
        EXPECT_EQ(bytesOf(log.takeAll()), std::vector<int>{9}) << "noted after taking";
    }
}

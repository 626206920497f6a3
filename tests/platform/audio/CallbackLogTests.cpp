#include "platform/audio/CallbackLog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> BytesOf(const std::vector<CallbackLog::Call>& calls) {
    std::vector<int> bytes;
    for (const CallbackLog::Call& call : calls)
        bytes.push_back(call.Bytes);
    return bytes;
}

} // namespace

TEST(CallbackLog, KeepsTheNewestCallsOldestFirstAndEmptiesWhenTaken) {
    struct Case {
        int Noted;
        std::vector<int> Kept;
    };
    for (const Case& test : {Case{0, {}}, Case{2, {1, 2}}, Case{3, {1, 2, 3}}, Case{5, {3, 4, 5}},
                             Case{7, {5, 6, 7}}}) {
        CallbackLog log(3);
        for (int n = 1; n <= test.Noted; ++n)
            log.Note({{}, n});
        EXPECT_EQ(BytesOf(log.TakeAll()), test.Kept) << test.Noted << " noted";
        EXPECT_TRUE(log.TakeAll().empty()) << test.Noted << " noted, taken twice";
        log.Note({{}, 9});
        EXPECT_EQ(BytesOf(log.TakeAll()), std::vector<int>{9}) << "noted after taking";
    }
}

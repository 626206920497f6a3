/*
 * Checks how resolveMnemonics turns ampersand markup into the shown text and the indices of its
 * marked characters, and how mnemonicCharacter picks the mnemonic from it.
 */
#include "widgets/Mnemonic.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Mnemonic, AmpersandsAreResolvedAsQtShowsThem) {
    struct Case {
        QString text;
        QString shown;
        std::vector<qsizetype> marked;
    };
    // For "&&&x", the first pair gives a literal & and the third ampersand marks x, which lands at
    // index 1 of "&x". A trailing & is dropped and marks nothing.
    const std::vector<Case> cases = {
        {"&7", "7", {0}},    {"Save &As && Close", "Save As & Close", {5}},
        {"a&&b", "a&b", {}}, {"&a&b", "ab", {0, 1}},
        {"&&&x", "&x", {1}}, {"end&", "end", {}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        const MnemonicText resolved = resolveMnemonics(c.text);
        EXPECT_EQ(resolved.text, c.shown) << c.text.toStdString();
        EXPECT_EQ(resolved.marked, c.marked) << c.text.toStdString();
    }
}

TEST(Mnemonic, CharacterIsTheFirstMarkedOneInLowerCase) {
    // "a&&b", "x&" and "plain" have no marked character, so each gives a null QChar.
    const std::vector<std::pair<QString, QChar>> cases = {
        {"&7", u'7'}, {"C&E", u'e'},  {"&sqrt", u's'}, {"&a&b", u'a'},
        {"a&&b", {}}, {"&&&x", u'x'}, {"x&", {}},      {"plain", {}},
    };
    for (const auto& [text, character] : cases)
        EXPECT_EQ(mnemonicCharacter(text), character) << text.toStdString();
}

} // namespace

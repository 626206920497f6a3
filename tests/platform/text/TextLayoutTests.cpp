/*
 * Tests layOutText, which breaks a string into lines for a font, a width, a height and format
 * flags. The resulting block holds, for each line, its text, its x offset and which characters are
 * underlined, plus the line height and the total height. Each test judges the layout by the line
 * texts or offsets it produces.
 */
#include "platform/text/PainterFont.h"
#include "platform/text/PainterTextLayout.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

const QFont Mono = painterFont({.Face = "Courier New", .Height = -16});

QStringList LineTexts(const PainterTextBlock& block) {
    QStringList texts;
    for (const PainterTextLine& line : block.Lines)
        texts << line.Text;
    return texts;
}

// Width in pixels of n characters of the monospaced font.
int Chars(int n) {
    // Rounded up, so that Chars(n) always holds n characters even when the advance is fractional.
    return qCeil(n * QFontMetricsF(Mono).horizontalAdvance(u'0'));
}

TEST(TextLayout, WordBreakWrapsBetweenWordsAtTheWidth) {
    // Nine characters hold "one two" but not "one two three". "fourfivesix" has no break point, so
    // it stays whole, while edit-control layout below splits a long word at five characters.
    const auto block = layOutText("one two three fourfivesix", Mono, Chars(9), 100, TextWordBreak);
    EXPECT_EQ(LineTexts(block), QStringList({"one two", "three", "fourfivesix"}));
    EXPECT_EQ(block.Height, 3 * block.LineHeight);

    const auto broken =
        layOutText("one fourfivesix", Mono, Chars(5), 100, TextWordBreak | TextEditControlLayout);
    EXPECT_EQ(LineTexts(broken), QStringList({"one", "fourf", "ivesi", "x"}));
}

TEST(TextLayout, LineBreaksBreakUnlessSingleLine) {
    // "\r\n" counts as one break, not two.
    EXPECT_EQ(LineTexts(layOutText("a\r\nb\nc", Mono, 100, 100, 0)), QStringList({"a", "b", "c"}));
    EXPECT_EQ(layOutText("a\r\nb", Mono, 100, 100, TextSingleLine).Lines.size(), 1u);
}

TEST(TextLayout, TrailingBlanksCountAtTheEndButNotAtAWrap) {
    const auto blanks = layOutText("    ", Mono, 300, 100, TextWordBreak | TextRight);
    ASSERT_EQ(blanks.Lines.size(), 1u);
    // The four blanks are kept at the end of the line, so right alignment puts the line at 300
    // minus four characters.
    EXPECT_NEAR(blanks.Lines[0].X, 300 - Chars(4), 1);

    const auto wrapped = layOutText("abc   defgh", Mono, Chars(6), 100, TextWordBreak);
    // At a wrap the blanks between the words are dropped rather than carried onto either line.
    EXPECT_EQ(LineTexts(wrapped), QStringList({"abc", "defgh"}));
}

TEST(TextLayout, AmpersandsMarkMnemonicsUnlessLiteral) {
    const auto marked = layOutText("Save &As && Close", Mono, 300, 100, 0);
    ASSERT_EQ(marked.Lines.size(), 1u);
    EXPECT_EQ(marked.Lines[0].Text, "Save As & Close");
    std::vector<bool> underlined(15, false);
    // "&A" underlines the A at index 5 of the 15-character result, and "&&" becomes a single '&'.
    underlined[5] = true;
    EXPECT_EQ(marked.Lines[0].Underlined, underlined);

    const auto literal = layOutText("Save &As && Close", Mono, 300, 100, TextLiteralAmpersands);
    EXPECT_EQ(literal.Lines[0].Text, "Save &As && Close");
}

TEST(TextLayout, EllipsesShortenOnlyWhatDoesNotFit) {
    const TextFormatFlags end = TextSingleLine | TextEndEllipsis;
    EXPECT_EQ(LineTexts(layOutText("abcdefghijkl", Mono, Chars(12), 100, end)),
              QStringList({"abcdefghijkl"}));
    // Eight characters leave room for five letters and "...". With a path ellipsis, the last
    // backslash segment is kept and the middle is dropped. Without any backslash, the ellipsis
    // goes in the middle, giving "abc...jkl" in nine characters.
    EXPECT_EQ(LineTexts(layOutText("abcdefghijkl", Mono, Chars(8), 100, end)),
              QStringList({"abcde..."}));

    const TextFormatFlags path = TextSingleLine | TextPathEllipsis;
    EXPECT_EQ(
        LineTexts(layOutText("C:\\Programs\\Sample Folder\\calc.exe", Mono, Chars(20), 100, path)),
        QStringList({"C:\\Progr...\\calc.exe"}));
    EXPECT_EQ(LineTexts(layOutText("abcdefghijkl", Mono, Chars(9), 100, path)),
              QStringList({"abc...jkl"}));
}

} // namespace

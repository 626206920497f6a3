/*
 * Checks how layOutText splits, measures, places and shortens text in a fixed monospaced font, so
 * that widths and offsets can be stated as counts of characters through chars. Each test lays a
 * string out at a given width with format flags and an elide mode, then compares the block's lines
 * (their texts, x offsets, widths and mnemonic positions) and its height. The helpers below build
 * the font, lay the text out and read back the lines' texts.
 */
#include "render/EffectFont.h"
#include "render/TextBlock.h"

#include <QFontMetricsF>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QFont mono() {
    EffectTextParameters parameters;
    parameters.fontStyle = 0;
    parameters.fontHeight = -16;
    parameters.faceName = "Courier New";
    return effectFont(parameters);
}

QStringList lineTexts(const TextBlock& block) {
    QStringList texts;
    for (const TextLine& line : block.lines)
        texts << line.text;
    return texts;
}

// Width in pixels of n characters of the monospaced font.
int chars(int n) {
    // Rounds the advance of n zeros up to whole pixels, so a width of chars(n) holds n characters;
    // in a fixed-pitch face every character has the advance of '0'.
    return qCeil(n * QFontMetricsF(mono()).horizontalAdvance(u'0'));
}

TextBlock laidOut(const QString& text, int width, int flags,
                  Qt::TextElideMode elide = Qt::ElideNone) {
    // A height of 100 leaves room for several lines; the flags and the elide mode go in together
    // as the layout options.
    return layOutText(text, mono(), QSize(width, 100), {flags, elide});
}

TEST(TextBlock, WordWrapBreaksBetweenWordsAtTheWidth) {
    // At chars(9), "one two" (7 characters) fits but "one two three" (13) does not, and
    // "fourfivesix" (11) still comes out whole on its own line, having no space to break at.
    const TextBlock block = laidOut("one two three fourfivesix", chars(9), Qt::TextWordWrap);
    EXPECT_EQ(lineTexts(block), QStringList({"one two", "three", "fourfivesix"}));
    EXPECT_EQ(block.height, 3 * block.lineHeight);
    // Only at spaces: not after a hyphen or a slash, where Qt's own wrapping would.
    EXPECT_EQ(lineTexts(laidOut("12-34/56 7", chars(5), Qt::TextWordWrap)),
              QStringList({"12-34/56", "7"}));
}

TEST(TextBlock, LineBreaksBreakUnlessSingleLine) {
    EXPECT_EQ(lineTexts(laidOut("a\r\nb\nc\rd", 100, 0)), QStringList({"a", "b", "c", "d"}));
    // In single-line mode each of the two characters of "\r\n" becomes a space, hence the two
    // spaces.
    EXPECT_EQ(lineTexts(laidOut("a\r\nb", 100, Qt::TextSingleLine)), QStringList({"a  b"}));
}

TEST(TextBlock, TrailingBlanksCountAtTheEndButNotAtAWrap) {
    // Four spaces right-aligned in 300 pixels start at 300 - chars(4), so blanks at the end of the
    // text keep their width.
    const TextBlock blanks = laidOut("    ", 300, Qt::TextWordWrap | Qt::AlignRight);
    ASSERT_EQ(blanks.lines.size(), 1u);
    EXPECT_NEAR(blanks.lines[0].x, 300 - chars(4), 1);

    // The three spaces at the wrap are dropped from the first line, so "abc" right-aligns at
    // chars(6) - chars(3).
    const TextBlock wrapped = laidOut("abc   defgh", chars(6), Qt::TextWordWrap | Qt::AlignRight);
    EXPECT_EQ(lineTexts(wrapped), QStringList({"abc", "defgh"}));
    EXPECT_NEAR(wrapped.lines[0].x, chars(6) - chars(3), 1);
}

TEST(TextBlock, AmpersandsMarkMnemonicsOnlyWhenShown) {
    // "&A" marks the A at index 5 of the shown text, "&&" shows one '&', and the lone '&' at the
    // end is dropped; the width is that of the 15 shown characters.
    const TextBlock marked = laidOut("Save &As && Close&", 300, Qt::TextShowMnemonic);
    ASSERT_EQ(marked.lines.size(), 1u);
    EXPECT_EQ(marked.lines[0].text, "Save As & Close");
    EXPECT_EQ(marked.lines[0].mnemonics, std::vector<qsizetype>{5});
    EXPECT_NEAR(marked.lines[0].width, chars(15), 1);

    const TextBlock literal = laidOut("Save &As && Close", 300, 0);
    EXPECT_EQ(literal.lines[0].text, "Save &As && Close");
    EXPECT_TRUE(literal.lines[0].mnemonics.empty());
}

TEST(TextBlock, ElisionShortensOnlyWhatDoesNotFit) {
    const QChar ellipsis(0x2026);
    auto shortened = [](const QString& text, int width, Qt::TextElideMode mode) {
        const TextBlock block = laidOut(text, width, Qt::TextSingleLine, mode);
        EXPECT_LE(block.lines.at(0).width, width) << text.toStdString();
        return block.lines.at(0).text;
    };
    // At exactly its own width the text stays whole; at chars(8) an ellipsis takes the place of
    // its tail.
    EXPECT_EQ(shortened("abcdefghijkl", chars(12), Qt::ElideRight), "abcdefghijkl");
    const QString end = shortened("abcdefghijkl", chars(8), Qt::ElideRight);
    EXPECT_TRUE(end.startsWith("abcde") && end.endsWith(ellipsis)) << end.toStdString();

    // A path keeps its last part whole; a text without one is shortened in its middle.
    const QString path =
        shortened("C:\\Programs\\Sample Folder\\calc.exe", chars(20), Qt::ElideMiddle);
    EXPECT_TRUE(path.startsWith("C:\\Pro") && path.endsWith(QString(ellipsis) + "\\calc.exe"))
        << path.toStdString();
    const QString middle = shortened("abcdefghijkl", chars(9), Qt::ElideMiddle);
    EXPECT_TRUE(middle.startsWith("abc") && middle.endsWith("jkl") && middle.contains(ellipsis))
        << middle.toStdString();

    // Shortening measures a marked line as it shows, without its ampersands.
    const TextLine marked = laidOut("&abcdefghijkl", chars(8),
                                    Qt::TextSingleLine | Qt::TextShowMnemonic, Qt::ElideRight)
                                .lines.at(0);
    // The leading '&' is left out of the measure, so the line shortens to the same text as the
    // unmarked one at the same width, and its mark stays at index 0.
    EXPECT_EQ(marked.text, end);
    EXPECT_EQ(marked.mnemonics, std::vector<qsizetype>{0});
}

} // namespace

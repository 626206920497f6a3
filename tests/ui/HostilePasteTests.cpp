/*
 * Pastes clipboard texts of about a megabyte into the calculator window. It checks that the window
 * repaints and copies them back, and that each computing key reports the failed conversion with a
 * shortened message. It also checks that equals reads only the start of the text. The expected
 * display is the Latin-1 form the window keeps, with '?' for each unit it cannot hold.
 */
#include "MainWindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

constexpr qsizetype MiB = 1 << 20;
const std::string Suffix = "' is not a valid floating point value.";

// A text another program puts on the clipboard, and what the display holds after pasting it:
// its Latin-1 form, with '?' for each UTF-16 unit beyond Latin-1.
struct ClipboardText {
    std::string name;
    QString offered;
    std::string display;
};

// Appends the piece until the clipboard text reaches MiB UTF-16 units, building the expected
// display alongside it. The last piece may carry the text past MiB.
ClipboardText filled(const std::string& name, const QString& piece, const std::string& shown) {
    ClipboardText text{name, {}, {}};
    while (text.offered.size() < MiB) {
        text.offered += piece;
        text.display += shown;
    }
    return text;
}

std::vector<ClipboardText> clipboardTexts() {
    return {
        filled("digits", "1234567890", "1234567890"),
        filled("letters", "abcdefghij", "abcdefghij"),
        filled("line breaks", "12\n", "12\n"),
        filled("NUL characters", QString("7") + QChar(0), std::string("7\0", 2)),
        filled("beyond Latin-1", QString::fromUtf8("5\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"),
               "5\xE9???"),
    };
}

struct HostilePaste : MainWindowFixture {
    void paste(const ClipboardText& text) {
        QGuiApplication::clipboard()->setText(text.offered);
        click(key(Command::PasteButton)); // "&V Paste"
        // A plain truth check keeps a failure from printing two megabyte-long strings.
        ASSERT_TRUE(displayText() == text.display);
    }
};

TEST_F(HostilePaste, DisplayPaintsAndCopyGivesBackWhatItHolds) {
    for (const ClipboardText& text : clipboardTexts()) {
        SCOPED_TRACE(text.name);
        paste(text);
        mainWindow()->repaint(); // the whole window, as after uncovering it
        QGuiApplication::clipboard()->clear();
        click(key(Command::CopyButton)); // "&X Copy"
        // fromLatin1 with an explicit length keeps the NUL characters at which a C string would
        // end.
        EXPECT_TRUE(QGuiApplication::clipboard()->text() ==
                    QString::fromLatin1(text.display.data(), qsizetype(text.display.size())));
    }
    EXPECT_TRUE(errors.shown.empty());
}

TEST_F(HostilePaste, ComputingKeysShowTheConversionErrorShortenedForTheScreen) {
    const Command computingKeys[] = {Command::SignChange, Command::Percent, Command::Reciprocal,
                                     Command::SquareRoot, Command::Plus,    Command::Minus,
                                     Command::Times,      Command::Divide,  Command::Power};
    for (const ClipboardText& text : clipboardTexts()) {
        for (const Command command : computingKeys) {
            SCOPED_TRACE(text.name + ", key " + key(command)->caption());
            click(key(Command::Clear)); // "&C"
            paste(text);
            errors.shown.clear();
            click(command);
            ASSERT_EQ(errors.shown.size(), 1u);
            // The whole message, NUL characters and all, shortened for the screen.
            const std::string& message = errors.shown[0].message;
            // The message, full stop included, stays within 1001 bytes: a 1000-byte message shown
            // whole gains one byte for its stop.
            EXPECT_LE(message.size(), 1001u);
            EXPECT_TRUE(message.starts_with("'" + text.display.substr(0, 20)));
            EXPECT_TRUE(message.ends_with(Suffix));
            // A failed conversion leaves the pasted display unchanged.
            EXPECT_TRUE(displayText() == text.display);
        }
    }
}

TEST_F(HostilePaste, EqualsReadsOnlyTheStartOfAPastedText) {
    paste(clipboardTexts().front()); // digits
    sound.requests.clear();
    click(key(Command::Equals)); // "="
    const std::vector<std::string> played = sound.played();
    // There is one request for equals and then one per digit read, so only 32 digits of the
    // megabyte count. The 32nd digit of the repeating 1234567890 is 2, since 32 = 3 × 10 + 2.
    ASSERT_EQ(played.size(), 1u + 32u);
    EXPECT_EQ(played.front(), "R20 waited");
    EXPECT_EQ(played.back(), "R02 waited"); // the 32nd digit of 1234567890...
    EXPECT_TRUE(errors.shown.empty());
}

} // namespace

#include "MainWindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

constexpr qsizetype MiB = 1 << 20;
const std::string Suffix = "' is not a valid floating point value.";

// A text another program puts on the clipboard, and what the display holds after pasting it:
// its Latin-1 form, with '?' for each UTF-16 unit beyond Latin-1.
struct ClipboardText {
    std::string Name;
    QString Offered;
    std::string Display;
};

ClipboardText Filled(const std::string& name, const QString& piece, const std::string& shown) {
    ClipboardText text{name, {}, {}};
    while (text.Offered.size() < MiB) {
        text.Offered += piece;
        text.Display += shown;
    }
    return text;
}

std::vector<ClipboardText> ClipboardTexts() {
    return {
        Filled("digits", "1234567890", "1234567890"),
        Filled("letters", "abcdefghij", "abcdefghij"),
        Filled("line breaks", "12\n", "12\n"),
        Filled("NUL characters", QString("7") + QChar(0), std::string("7\0", 2)),
        Filled("beyond Latin-1", QString::fromUtf8("5\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"),
               "5\xE9???"),
    };
}

struct HostilePaste : MainWindowFixture {
    void Paste(const ClipboardText& text) {
        QGuiApplication::clipboard()->setText(text.Offered);
        Click(key(Command::PasteButton)); // "&V Paste"
        ASSERT_TRUE(displayText() == text.Display);
    }
};

TEST_F(HostilePaste, DisplayPaintsAndCopyGivesBackWhatItHolds) {
    for (const ClipboardText& text : ClipboardTexts()) {
        SCOPED_TRACE(text.Name);
        Paste(text);
        mainWindow()->repaint(); // the whole window, as after uncovering it
        QGuiApplication::clipboard()->clear();
        Click(key(Command::CopyButton)); // "&X Copy"
        EXPECT_TRUE(QGuiApplication::clipboard()->text() ==
                    QString::fromLatin1(text.Display.data(), qsizetype(text.Display.size())));
    }
    EXPECT_TRUE(Errors.Shown.empty());
}

TEST_F(HostilePaste, ComputingKeysShowTheConversionErrorShortenedForTheScreen) {
    const Command computingKeys[] = {Command::SignChange, Command::Percent, Command::Reciprocal,
                                     Command::SquareRoot, Command::Plus,    Command::Minus,
                                     Command::Times,      Command::Divide,  Command::Power};
    for (const ClipboardText& text : ClipboardTexts()) {
        for (const Command command : computingKeys) {
            SCOPED_TRACE(text.Name + ", key " + key(command)->caption());
            Click(key(Command::Clear)); // "&C"
            Paste(text);
            Errors.Shown.clear();
            Click(command);
            ASSERT_EQ(Errors.Shown.size(), 1u);
            // The whole message, NUL characters and all, shortened for the screen.
            const std::string& message = Errors.Shown[0].Message;
            EXPECT_LE(message.size(), 1001u);
            EXPECT_TRUE(message.starts_with("'" + text.Display.substr(0, 20)));
            EXPECT_TRUE(message.ends_with(Suffix));
            EXPECT_TRUE(displayText() == text.Display);
        }
    }
}

TEST_F(HostilePaste, EqualsReadsOnlyTheStartOfAPastedText) {
    Paste(ClipboardTexts().front()); // digits
    Sound.Requests.clear();
    Click(key(Command::Equals)); // "="
    const std::vector<std::string> played = Sound.Played();
    ASSERT_EQ(played.size(), 1u + 32u);
    EXPECT_EQ(played.front(), "R20 waited");
    EXPECT_EQ(played.back(), "R02 waited"); // the 32nd digit of 1234567890...
    EXPECT_TRUE(Errors.Shown.empty());
}

} // namespace

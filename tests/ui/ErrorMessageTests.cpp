#include "MainWindowFixture.h"

#include "ui/ErrorBox.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// A refused paste is quoted whole in the box, each control character in it shown as its
// picture: the NUL that a C string would end at included.
TEST_F(MainWindowFixture, ARefusedPasteIsQuotedWholeWithItsControlCharactersShown) {
    struct Case {
        QString pasted;
        std::string message;
        QString shown;
    };
    const std::vector<Case> cases = {
        {QString("12") + QChar(0) + "3",
         std::string("'12\0"
                     "3",
                     5),
         QString::fromUtf8("'12\u24003")},
        {QString::fromUtf8("1\u00e9\t2\x1b"), "'1\xe9\t2\x1b",
         QString::fromUtf8("'1\u00e9\u24092\u241b")},
        {"4\r\n5", "'4\r\n5", "'4\r\n5"},
    };
    const std::string suffix = "' is not a valid floating point value.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        errors.shown.clear();
        QGuiApplication::clipboard()->setText(c.pasted);
        click(key(Command::PasteButton)); // "&V Paste"
        click(key(Command::Plus));        // "+"
        ASSERT_EQ(errors.shown.size(), 1u);
        EXPECT_EQ(errors.shown[0].message, c.message + suffix);
        EXPECT_EQ(visibleMessage(errors.shown[0].message).toStdString(),
                  (c.shown + QString::fromStdString(suffix)).toStdString());
        click(key(Command::Clear)); // "&C"
    }
}

} // namespace

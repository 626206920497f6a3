/*
 * Checks the calculator window as the program builds it. This covers its size, flags and icon, the
 * key grid and creation order, caption fonts and colours, the popup and window menus, and its
 * state at start-up. It also covers the sound requests from clicks and menu items, the error box
 * for a failed command, and what closing the windows asks for. Each test runs on a fresh
 * MainWindowFixture and reads results through the display, the registers, the recorded sound
 * requests and the captured error box.
 */
#include "Eventually.h"
#include "MainWindowFixture.h"

#include "platform/clipboard/Clipboard.h"
#include "ui/ErrorBox.h"
#include "voice/Voice.h"

#include "platform/audio/SoundService.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMenu>

#include <map>

namespace {

using Played = std::vector<std::string>;

TEST_F(MainWindowFixture, WindowIsFixedSizeStaysOnTopAndCannotBeMaximised) {
    EXPECT_EQ(mainWindow()->windowTitle(), "Dudivez Ostavin");
    EXPECT_EQ(mainWindow()->size(), QSize(291, 194));
    // Equal minimum and maximum sizes fix the window's size.
    EXPECT_EQ(mainWindow()->minimumSize(), mainWindow()->maximumSize());
    const Qt::WindowFlags flags = mainWindow()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(mainWindow()->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));
    for (int size : {16, 32, 48, 64})
        EXPECT_FALSE(mainWindow()->windowIcon().pixmap(size).isNull()) << size;
}

TEST_F(MainWindowFixture, KeypadStandsInItsGrid) {
    // Captions by grid position, where '&' marks each caption's mnemonic letter.
    const char* grid[4][6] = {
        {"7", "8", "9", "&B", "/", "s&qr"},
        {"4", "5", "6", "C&e", "*", "&p%"},
        {"1", "2", "3", "&C", "-", "&inv"},
        {"0", "&neg", ".", "=", "+", "^&y"},
    };
    const char* column[5] = {"&X Copy", "&V Paste", "&Store", "&Recall", "C&lear"};
    // The memory column's tops are uneven: 24 pixels from Copy to Paste, 32 from Paste to Store,
    // then 24 again.
    const int columnTops[5] = {60, 84, 116, 140, 164};

    std::map<std::string, QRect> places;
    // Keys are mapped by caption, and the captions listed in the next test are all distinct, so
    // each key gets its own entry.
    for (int number = 1; number <= int(ButtonLayouts.size()); ++number)
        places[keyOfRow(number)->caption()] = keyOfRow(number)->geometry();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(places[grid[row][col]], QRect(76 + 36 * col, 52 + 36 * row, 33, 33))
                << grid[row][col];
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(places[column[i]], QRect(12, columnTops[i], 49, 22)) << column[i];
    EXPECT_EQ(rollKey()->geometry(), QRect(4, 4, 17, 37));
    EXPECT_EQ(rollKey()->caption(), "");
    // The panel starts at y = 46, the height of the rolled-up window, so rolling up hides the
    // whole keypad and leaves the display.
    EXPECT_EQ(keypadPanel()->geometry(), QRect(0, 46, 293, 151));
    EXPECT_EQ(display()->geometry(), QRect(24, 4, 265, 37));
}

TEST_F(MainWindowFixture, ButtonsAreNumberedAsDesignedAndCreatedInOrder) {
    // Captions by row number of the key table, which is not the grid's order. Row 21 is the roll
    // key and has no caption.
    const std::vector<std::string> byNumber = {
        "1",    "3",    "4",   "&X Copy", "5",    "6", "7",        "8",      "9",       "0",
        "&neg", ".",    "-",   "*",       "/",    "+", "&C",       "C&e",    "&B",      "=",
        "",     "s&qr", "^&y", "&p%",     "&inv", "2", "&V Paste", "&Store", "&Recall", "C&lear"};
    std::vector<std::string> names;
    // Direct children come back in creation order. The panel and display are therefore first, and
    // key N sits at index N + 1.
    for (QWidget* control : mainWindow()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        names.push_back(control->objectName().toStdString());
    ASSERT_EQ(names.size(), 32u);
    EXPECT_EQ(names[0], "keypadPanel");
    EXPECT_EQ(names[1], "displayStrip");
    for (int number = 1; number <= 30; ++number) {
        EXPECT_EQ(keyOfRow(number)->caption(), byNumber[number - 1]) << number;
        EXPECT_EQ(names[number + 1], "key" + std::to_string(number));
    }
}

TEST_F(MainWindowFixture, CaptionsHaveTheirFourLooks) {
    struct Look {
        int height;
        bool bold;
        LayoutColor color;
    };
    // Heights are stored negated, so −13 means a 13-pixel font, as the comparison against
    // −pixelSize() shows.
    const Look digits{-13, true, QColor(0, 0, 164)};
    const Look operators{-13, false, QColor(125, 0, 0)};
    const Look plain{-13, false, QPalette::ButtonText};
    const Look memory{-11, false, QPalette::ButtonText};
    // The keypad's columns decide a caption's look: three of digits, one of editing keys, two
    // of operators; the memory keys stand in a column of their own left of the keypad, and
    // the roll button looks like an editing key.
    const auto lookAt = [&](const QRect& place) {
        const int keypadLeft = key(Command::Digit7)->x();
        const int pitch = key(Command::Digit8)->x() - keypadLeft;
        if (place.x() < keypadLeft) return place.width() > place.height() ? memory : plain;
        const int column = (place.x() - keypadLeft) / pitch;
        return column < 3 ? digits : column == 3 ? plain : operators;
    };
    for (int number = 1; number <= int(ButtonLayouts.size()); ++number) {
        const QFont font = keyOfRow(number)->font();
        const Look look = lookAt(keyOfRow(number)->geometry());
        EXPECT_EQ(font.family(), "Arial") << number;
        EXPECT_EQ(-font.pixelSize(), look.height) << number;
        EXPECT_EQ(font.bold(), look.bold) << number;
        EXPECT_EQ(keyOfRow(number)->captionColor(), toQColor(look.color)) << number;
    }
    // Arial comes out as its metric twin.
    EXPECT_EQ(QFontInfo(key(Command::Digit7)->font()).family(), "Liberation Sans");
}

TEST_F(MainWindowFixture, PopupMenuHoldsItsNineItems) {
    EXPECT_EQ(menuText(mainWindow()->actions()),
              (std::vector<std::string>{"Copy", "Paste", "-", "Help", "About", "-", "MakeNoise (*)",
                                        "Be Silent ( )", "-"}));
    const QList<QAction*> actions = mainWindow()->actions();
    // Indices 2, 5 and 8 are separators, so the six named actions are taken from the other places.
    EXPECT_EQ((std::vector<QAction*>{actions[0], actions[1], actions[3], actions[4], actions[6],
                                     actions[7]}),
              (std::vector<QAction*>{copyAction(), pasteAction(), helpAction(), aboutAction(),
                                     voiceOnAction(), voiceOffAction()}));
    openContextMenu(QPoint(10, 10));
    ASSERT_TRUE(contextMenu());
    // The open popup holds the window's own actions in the same order.
    EXPECT_EQ(contextMenu()->actions(), actions);
    contextMenu()->close();
}

TEST_F(MainWindowFixture, StartUpResetsGreetsAndRemembersNothing) {
    // The only request at start-up is "R29", the same one that About asks for later.
    EXPECT_EQ(sound.played(), Played{"R29"});
    EXPECT_EQ(displayText(), "0");
    EXPECT_EQ(registers().memoryText, "0");
    EXPECT_TRUE(mainWindow()->voice().isOn());
    EXPECT_FALSE(mainWindow()->keypadRoll().running());
    EXPECT_EQ(registers().opCount, 0);
}

TEST_F(MainWindowFixture, ClickedSumIsShownAndReadAloud) {
    sound.requests.clear();
    for (Command command : {Command::Digit7, Command::Plus, Command::Digit3, Command::Equals})
        click(command);
    EXPECT_EQ(displayText(), "10");
    // Each key asks for its own sound as it is clicked. Equals then asks for "R20" and for the
    // result's digits 1 and 0, each one waited on.
    EXPECT_EQ(sound.played(),
              (Played{"R07", "R12", "R03", "R20 waited", "R01 waited", "R00 waited"}));
}

TEST_F(MainWindowFixture, RightClickOnAButtonOpensTheMenuAndClicksNothing) {
    sound.requests.clear();
    QTest::mouseClick(mainWindow()->windowHandle(), Qt::RightButton, {},
                      key(Command::Digit7)->geometry().center());
    ASSERT_TRUE(eventually([&] { return contextMenu() && contextMenu()->isVisible(); }));
    EXPECT_EQ(displayText(), "0");
    EXPECT_TRUE(sound.requests.empty());
    contextMenu()->close();
}

TEST_F(MainWindowFixture, MenuCopyIsSilentAndTheCopyButtonSpeaks) {
    click(key(Command::Digit9));
    sound.requests.clear();
    choose(copyAction());
    EXPECT_EQ(clipboardLatin1Text(), "9");
    EXPECT_TRUE(sound.requests.empty());

    // The paste replaces the displayed 9 with the clipboard's digits rather than adding to it.
    QGuiApplication::clipboard()->setText("42");
    click(key(Command::PasteButton));
    EXPECT_EQ(displayText(), "42");
    EXPECT_EQ(sound.played(), Played{"R25"});
}

TEST_F(MainWindowFixture, VoiceMenuSwitchesSoundOffAndOn) {
    sound.requests.clear();
    choose(voiceOffAction());
    click(key(Command::Digit7));
    // The voice-off choice and the digit after it ask for nothing.
    EXPECT_TRUE(sound.requests.empty());
    choose(voiceOnAction());
    // Each choice of voice on asks for "R31", even when the voice is already on, which gives two
    // requests.
    choose(voiceOnAction());
    EXPECT_EQ(sound.played(), (Played{"R31", "R31"}));
}

// Bold and green while memory is in use, so that it shows by its shape as well as its colour.
TEST_F(MainWindowFixture, StoreCaptionShowsThatMemoryWasUsed) {
    click(key(Command::Store));
    EXPECT_EQ(key(Command::Store)->captionColor(), toQColor(MemoryInUseFont.color));
    EXPECT_TRUE(key(Command::Store)->font().bold());
    click(key(Command::MemoryClear));
    // Clearing memory returns the caption to the plain colour and weight.
    EXPECT_EQ(key(Command::Store)->captionColor(), toQColor(QPalette::ButtonText));
    EXPECT_FALSE(key(Command::Store)->font().bold());
}

TEST_F(MainWindowFixture, FailedCommandShowsItsMessageAndTheCalculatorGoesOn) {
    click(key(Command::Digit0));     // 0
    click(key(Command::Reciprocal)); // &inv
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0].title,
              applicationTitle(QCoreApplication::applicationFilePath().toStdString()));
    // The reciprocal of 0 fails, and the message gains its full stop. The next digit then starts a
    // fresh entry.
    EXPECT_EQ(errors.shown[0].message, "Floating point division by zero.");
    click(key(Command::Digit1));
    EXPECT_EQ(displayText(), "1");
}

TEST_F(MainWindowFixture, ClosingTheWindowAsksForTheClosingSound) {
    sound.requests.clear();
    windows.reset();
    ASSERT_EQ(sound.requests.size(), 1u);
    EXPECT_EQ(sound.requests[0].name, "RPOP");
    // Exactly one closing sound is requested, by name, as a resource with no default sound.
    EXPECT_EQ(sound.requests[0].flags, unsigned(SoundResource | SoundNoDefault));
}

TEST_F(MainWindowFixture, ClosingTheWindowSilentlyWhenTheVoiceIsOff) {
    choose(voiceOffAction());
    sound.requests.clear();
    windows.reset();
    EXPECT_TRUE(sound.requests.empty());
}

} // namespace

namespace {

TEST_F(MainWindowFixture, WindowMenuStartsWithThePopupItemsThatRunTheSameHandlers) {
    const auto expected = [](const char* voiceOn, const char* voiceOff) {
        std::vector<std::string> lines = {"Copy", "Paste", "-",      "Help", "About",
                                          "-",    voiceOn, voiceOff, "-"};
        // The window menu is the popup's nine lines followed by the StandardText lines.
        lines.insert(lines.end(), StandardText.begin(), StandardText.end());
        return lines;
    };
    EXPECT_EQ(menuText(windowMenuActions(*mainWindow())),
              expected("MakeNoise (*)", "Be Silent ( )"));

    popupWindowMenu(*mainWindow(), QPoint(10, 10));
    QAction* help = actionNamed(openWindowMenu(), "Help");
    // The window menu's Help item is the same QAction as the popup's, so both menus run one
    // handler.
    ASSERT_EQ(help, helpAction());
    openWindowMenu()->close();
    sound.requests.clear();
    help->trigger();
    // The triggered item's sound may arrive later, so the test waits for "R30".
    ASSERT_TRUE(eventually([&] { return sound.played() == Played{"R30"}; }));

    // The voice marks follow the voice, in both menus.
    choose(voiceOffAction());
    EXPECT_EQ(menuText(windowMenuActions(*mainWindow())),
              expected("MakeNoise ( )", "Be Silent (*)"));
}

} // namespace

namespace {

TEST_F(MainWindowFixture, HelpAndAboutShowTheirWindowsThenSpeak) {
    sound.requests.clear();
    choose(helpAction());
    EXPECT_TRUE(helpWindow()->isVisible());
    choose(aboutAction());
    EXPECT_TRUE(aboutWindow()->isVisible());
    // Help asks for "R30" and About for "R29", each after its window is already visible.
    EXPECT_EQ(sound.played(), (Played{"R30", "R29"}));
}

TEST_F(MainWindowFixture, ClosingHelpKeepsTheProgramRunning) {
    choose(helpAction());
    helpWindow()->close();
    aboutWindow()->close();
    // Closing Help or About raises no quit request, while closing the main window raises exactly
    // one.
    EXPECT_EQ(quitRequests, 0);
    mainWindow()->close();
    EXPECT_EQ(quitRequests, 1);
}

} // namespace

namespace {

TEST_F(MainWindowFixture, MenuKeyOpensTheMenuAtTheClientAreasCorner) {
    // This keyboard-raised event carries the position (50, 50), yet the menu opens at the client
    // area's top-left corner mapped to the screen.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(50, 50),
                            mainWindow()->mapToGlobal(QPoint(50, 50)));
    QApplication::sendEvent(mainWindow(), &event);
    QMenu* menu = contextMenu();
    ASSERT_TRUE(menu && eventually([&] { return menu->isVisible(); }));
    EXPECT_EQ(menu->pos(), mainWindow()->mapToGlobal(QPoint(0, 0)));
    menu->close();
}

} // namespace

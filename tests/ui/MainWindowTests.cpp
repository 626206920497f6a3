#include "Eventually.h"
#include "MainWindowFixture.h"

#include "engine/State.h"
#include "platform/widgets/Bevel.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/Shape.h"
#include "voice/Voice.h"

#include "SystemMenuText.h"
#include "platform/audio/PlaySound.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMenu>

#include <map>

namespace {

using Played = std::vector<std::string>;

TEST_F(MainWindowFixture, WindowIsFixedSizeStaysOnTopAndCannotBeMaximised) {
    EXPECT_EQ(Form1->windowTitle(), "Dudivez Ostavin");
    EXPECT_EQ(Form1->size(), QSize(291, 194));
    EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize());
    const Qt::WindowFlags flags = Form1->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Form1->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));
    for (int size : {16, 32, 48, 64})
        EXPECT_FALSE(Form1->windowIcon().pixmap(size).isNull()) << size;
    EXPECT_EQ(TheApplication.MainForm, Form1);
}

TEST_F(MainWindowFixture, KeypadStandsInItsGrid) {
    const char* grid[4][6] = {
        {"7", "8", "9", "&B", "/", "s&qr"},
        {"4", "5", "6", "C&e", "*", "&p%"},
        {"1", "2", "3", "&C", "-", "&inv"},
        {"0", "&neg", ".", "=", "+", "^&y"},
    };
    const char* column[5] = {"&X Copy", "&V Paste", "&Store", "&Recall", "C&lear"};
    const int columnTops[5] = {60, 84, 116, 140, 164};

    std::map<std::string, QRect> places;
    for (int number = 1; number <= ButtonCount; ++number)
        places[Button(number)->Caption()] = Button(number)->geometry();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(places[grid[row][col]], QRect(76 + 36 * col, 52 + 36 * row, 33, 33))
                << grid[row][col];
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(places[column[i]], QRect(12, columnTops[i], 49, 22)) << column[i];
    EXPECT_EQ(Button(21)->geometry(), QRect(4, 4, 17, 37));
    EXPECT_EQ(Button(21)->Caption(), "");
    EXPECT_EQ(Form1->Shape1->geometry(), QRect(0, 46, 293, 151));
    EXPECT_EQ(Form1->Bevel1->geometry(), QRect(24, 4, 265, 37));
}

TEST_F(MainWindowFixture, ButtonsAreNumberedAsDesignedAndCreatedInOrder) {
    const std::vector<std::string> byNumber = {
        "1",    "3",    "4",   "&X Copy", "5",    "6", "7",        "8",      "9",       "0",
        "&neg", ".",    "-",   "*",       "/",    "+", "&C",       "C&e",    "&B",      "=",
        "",     "s&qr", "^&y", "&p%",     "&inv", "2", "&V Paste", "&Store", "&Recall", "C&lear"};
    std::vector<std::string> names;
    for (TComponent* component : Form1->Components())
        names.push_back(component->Name);
    ASSERT_GE(names.size(), 33u);
    EXPECT_EQ(names[0], "Shape1");
    EXPECT_EQ(names[1], "Bevel1");
    for (int number = 1; number <= 30; ++number) {
        EXPECT_EQ(Button(number)->Caption(), byNumber[number - 1]) << number;
        EXPECT_EQ(names[number + 1], "SpeedButton" + std::to_string(number));
    }
    EXPECT_EQ(names[32], "PopupMenu1");
}

TEST_F(MainWindowFixture, CaptionsHaveTheirFourLooks) {
    struct Look {
        int Height;
        bool Bold;
        TColor Color;
    };
    const Look digits{-13, true, 10747904};
    const Look operators{-13, false, 125};
    const Look plain{-13, false, clBtnText};
    const Look memory{-11, false, clBtnText};
    // The keypad's columns decide a caption's look: three of digits, one of editing keys, two
    // of operators; the memory keys stand in a column of their own left of the keypad, and
    // the roll button looks like an editing key.
    const auto lookAt = [&](const QRect& place) {
        const int keypadLeft = Button(7)->x();
        const int pitch = Button(8)->x() - keypadLeft;
        if (place.x() < keypadLeft) return place.width() > place.height() ? memory : plain;
        const int column = (place.x() - keypadLeft) / pitch;
        return column < 3 ? digits : column == 3 ? plain : operators;
    };
    for (int number = 1; number <= ButtonCount; ++number) {
        const TFont& font = Button(number)->Font();
        const Look look = lookAt(Button(number)->geometry());
        EXPECT_EQ(font.Name, "Arial") << number;
        EXPECT_EQ(font.Height, look.Height) << number;
        EXPECT_EQ(font.Bold, look.Bold) << number;
        EXPECT_EQ(font.Color, look.Color) << number;
    }
    // Arial comes out as its metric twin.
    EXPECT_EQ(QFontInfo(Button(7)->font()).family(), "Liberation Sans");
}

TEST_F(MainWindowFixture, PopupMenuHoldsItsNineItems) {
    std::vector<std::string> captions;
    for (TMenuItem* item : Form1->PopupMenu1->Items().Items())
        captions.push_back(item->Name + ":" + item->Caption);
    EXPECT_EQ(captions, (std::vector<std::string>{
                            "Copy1:Copy", "Paste1:Paste", "N1:-", "Help1:Help", "About1:About",
                            "N2:-", "MakeNoise1:MakeNoise", "BaSilent1:Be Silent", "N3:-"}));
    EXPECT_EQ(Form1->PopupMenu, Form1->PopupMenu1);
}

TEST_F(MainWindowFixture, StartUpResetsGreetsAndRemembersNothing) {
    EXPECT_EQ(Sound.Played(), Played{"R29"});
    EXPECT_EQ(DisplayText, "0");
    EXPECT_EQ(MemoryText, "0");
    EXPECT_TRUE(SoundEnabled);
    EXPECT_FALSE(RollInProgress);
    EXPECT_EQ(OpCount, 0);
}

TEST_F(MainWindowFixture, ClickedSumIsShownAndReadAloud) {
    Sound.Requests.clear();
    for (int number : {7, 16, 2, 20})
        Click(number);
    EXPECT_EQ(DisplayText, "10");
    EXPECT_EQ(Sound.Played(),
              (Played{"R07", "R12", "R03", "R20 waited", "R01 waited", "R00 waited"}));
}

TEST_F(MainWindowFixture, RightClickOnAButtonOpensTheMenuAndClicksNothing) {
    Sound.Requests.clear();
    QTest::mouseClick(Form1->windowHandle(), Qt::RightButton, {}, Button(7)->geometry().center());
    ASSERT_TRUE(Eventually([&] {
        return Form1->PopupMenu1->OpenMenu() && Form1->PopupMenu1->OpenMenu()->isVisible();
    }));
    EXPECT_EQ(DisplayText, "0");
    EXPECT_TRUE(Sound.Requests.empty());
    Form1->PopupMenu1->OpenMenu()->close();
}

TEST_F(MainWindowFixture, MenuCopyIsSilentAndTheCopyButtonSpeaks) {
    Click(9);
    Sound.Requests.clear();
    Form1->Copy1->Click();
    EXPECT_EQ(Clipboard().AsText(), "9");
    EXPECT_TRUE(Sound.Requests.empty());

    QGuiApplication::clipboard()->setText("42");
    Click(27);
    EXPECT_EQ(DisplayText, "42");
    EXPECT_EQ(Sound.Played(), Played{"R25"});
}

TEST_F(MainWindowFixture, VoiceMenuSwitchesSoundOffAndOn) {
    Sound.Requests.clear();
    Form1->BaSilent1->Click();
    Click(7);
    EXPECT_TRUE(Sound.Requests.empty());
    Form1->MakeNoise1->Click();
    Form1->MakeNoise1->Click();
    EXPECT_EQ(Sound.Played(), (Played{"R31", "R31"}));
}

TEST_F(MainWindowFixture, StoreCaptionShowsThatMemoryWasUsed) {
    Click(28);
    EXPECT_EQ(Button(28)->Font().Color, clBtnHighlight);
    Click(30);
    EXPECT_EQ(Button(28)->Font().Color, clBtnText);
}

TEST_F(MainWindowFixture, FailedCommandShowsItsMessageAndTheCalculatorGoesOn) {
    Click(10); // 0
    Click(25); // &inv
    ASSERT_EQ(Errors.Shown.size(), 1u);
    EXPECT_EQ(Errors.Shown[0].Title, TheApplication.Title);
    EXPECT_EQ(Errors.Shown[0].Message, "Floating point division by zero.");
    Click(1);
    EXPECT_EQ(DisplayText, "1");
}

TEST_F(MainWindowFixture, ClosingTheWindowAsksForTheClosingSound) {
    Sound.Requests.clear();
    delete Form1;
    ASSERT_EQ(Sound.Requests.size(), 1u);
    EXPECT_EQ(Sound.Requests[0].Name, "RPOP");
    EXPECT_EQ(Sound.Requests[0].Flags, unsigned(SoundResource | SoundNoDefault));
}

TEST_F(MainWindowFixture, ClosingTheWindowSilentlyWhenTheVoiceIsOff) {
    Form1->BaSilent1->Click();
    Sound.Requests.clear();
    delete Form1;
    EXPECT_TRUE(Sound.Requests.empty());
}

} // namespace

namespace {

TEST_F(MainWindowFixture, WindowMenuStartsWithThePopupItemsThatRunTheSameHandlers) {
    std::vector<std::string> expected = {"Copy", "Paste",     "-",         "Help", "About",
                                         "-",    "MakeNoise", "Be Silent", "-"};
    expected.insert(expected.end(), StandardText.begin(), StandardText.end());
    EXPECT_EQ(MenuText(GetSystemMenu(Form1, false)), expected);

    Sound.Requests.clear();
    TheApplication.PostMessage(Form1, {WM_SYSCOMMAND, Form1->Help1->Command()});
    ASSERT_TRUE(Eventually([&] { return Sound.Played() == Played{"R30"}; }));
}

} // namespace

namespace {

TEST_F(MainWindowFixture, HelpAndAboutShowTheirWindowsThenSpeak) {
    Sound.Requests.clear();
    Form1->Help1->Click();
    EXPECT_TRUE(Form3->isVisible());
    Form1->About1->Click();
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(Sound.Played(), (Played{"R30", "R29"}));
}

TEST_F(MainWindowFixture, ClosingHelpKeepsTheProgramRunning) {
    Form1->Help1->Click();
    Form3->close();
    EXPECT_FALSE(TheApplication.Terminated());
    Form1->close();
    EXPECT_TRUE(TheApplication.Terminated());
}

} // namespace

namespace {

TEST_F(MainWindowFixture, MenuKeyOpensTheMenuAtTheClientAreasCorner) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(50, 50),
                            Form1->mapToGlobal(QPoint(50, 50)));
    QApplication::sendEvent(Form1, &event);
    QMenu* menu = Form1->PopupMenu1->OpenMenu();
    ASSERT_TRUE(menu && Eventually([&] { return menu->isVisible(); }));
    EXPECT_EQ(menu->pos(), Form1->mapToGlobal(QPoint(0, 0)));
    menu->close();
}

} // namespace

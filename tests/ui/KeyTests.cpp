#include "Eventually.h"
#include "MainWindowFixture.h"

#include "ui/KeypadRoll.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWheelEvent>

namespace {

using Played = std::vector<std::string>;

struct Keystroke {
    int Key;      // a Qt key code
    QString Text; // the character it types
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

Keystroke Char(char c, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    int key = c;
    if (c >= 'a' && c <= 'z')
        key = Qt::Key_A + (c - 'a');
    else if (c >= 'A' && c <= 'Z')
        key = Qt::Key_A + (c - 'A');
    return {key, QString(QChar(c)), modifiers};
}

// A key of the numpad, which sends the keypad modifier with it.
Keystroke Numpad(int key, char c) {
    return {key, QString(QChar(c)), Qt::KeypadModifier};
}

void Type(const Keystroke& stroke) {
    QKeyEvent press(QEvent::KeyPress, stroke.Key, stroke.Modifiers, stroke.Text);
    QApplication::sendEvent(mainWindow(), &press);
    QKeyEvent release(QEvent::KeyRelease, stroke.Key, stroke.Modifiers, stroke.Text);
    QApplication::sendEvent(mainWindow(), &release);
}

// Turns the wheel by delta eighths of a degree, away from the user when positive.
void TurnWheel(int delta) {
    const QPointF at(50, 50);
    QWheelEvent event(at, mainWindow()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(mainWindow(), &event);
}

void TurnWheelOneNotchAway() {
    TurnWheel(120);
}

struct KeyCase {
    std::string Name;
    std::string Setup; // digits typed first
    Keystroke Stroke;
    std::string Display;
    Played Sounds; // asked for by the stroke
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.Name;
}

class TypedKeyTest : public MainWindowFixture, public testing::WithParamInterface<KeyCase> {};

TEST_P(TypedKeyTest, RunsItsCommandOnce) {
    const KeyCase& c = GetParam();
    for (char digit : c.Setup)
        Type(Char(digit));
    Sound.Requests.clear();
    Type(c.Stroke);
    EXPECT_EQ(displayText(), c.Display);
    EXPECT_EQ(Sound.Played(), c.Sounds);
}

const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Alt = Qt::AltModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, TypedKeyTest,
    testing::Values(KeyCase{"Digit", "", Char('7'), "7", {"R07"}},
                    KeyCase{"Point", "", Char('.'), ".", {"R11"}},
                    KeyCase{"GreaterThanIsPoint", "", Char('>', Shift), ".", {"R11"}},
                    KeyCase{"NumpadDecimal", "1", Numpad(Qt::Key_Period, '.'), "1.", {"R11"}},
                    KeyCase{"NumpadSeparator", "1", Numpad(Qt::Key_Comma, ','), "1.", {"R11"}},
                    KeyCase{"CommaDoesNothing", "1", Char(','), "1", {}},
                    KeyCase{"Plus", "5", Char('+', Shift), "0", {"R12"}},
                    KeyCase{"Minus", "5", Char('-'), "0", {"R13"}},
                    KeyCase{"UnderscoreIsMinus", "5", Char('_', Shift), "0", {"R13"}},
                    KeyCase{"Times", "5", Char('*', Shift), "0", {"R14"}},
                    KeyCase{"Divide", "5", Char('/'), "0", {"R15"}},
                    KeyCase{"EqualsSign", "5", Char('='), "5", {"R20 waited", "R05 waited"}},
                    KeyCase{
                        "Enter", "5", {Qt::Key_Return, "\r"}, "5", {"R20 waited", "R05 waited"}},
                    KeyCase{"PercentSign", "50", Char('%', Shift), "0.5", {"R17"}},
                    KeyCase{"LowerP", "50", Char('p'), "0.5", {"R17"}},
                    KeyCase{"UpperP", "50", Char('P', Shift), "0.5", {"R17"}},
                    KeyCase{"AltP", "50", Char('p', Alt), "0.5", {"R17"}},
                    KeyCase{"SignChange", "5", Char('n'), "-5", {"R10"}},
                    KeyCase{"Reciprocal", "4", Char('I', Shift), "0.25", {"R16"}},
                    KeyCase{"SquareRoot", "9", Char('q'), "3", {"R19"}},
                    KeyCase{"Power", "2", Char('y'), "0", {"R18"}},
                    KeyCase{"Clear", "5", Char('c'), "0", {"R21"}},
                    KeyCase{"ClearEntry", "5", Char('E', Shift), "0", {"R22"}},
                    KeyCase{"BackspaceLetter", "57", Char('b'), "5", {"R23"}},
                    KeyCase{"StoreOnce", "5", Char('s'), "5", {"R26"}},
                    KeyCase{"Recall", "5", Char('r'), "0", {"R27"}},
                    KeyCase{"MemoryClear", "5", Char('L', Shift), "5", {"R28"}},
                    KeyCase{"Copy", "5", Char('x'), "5", {"R24"}},
                    KeyCase{"AltDigitDoesNothing", "5", Char('7', Alt), "5", {}},
                    KeyCase{"BackspaceKeyDoesNothing", "57", {Qt::Key_Backspace, "\b"}, "57", {}},
                    KeyCase{"SpaceDoesNothing", "5", Char(' '), "5", {}},
                    KeyCase{"OtherLetterDoesNothing", "5", Char('z'), "5", {}},
                    KeyCase{"AltOtherLetterDoesNothing", "5", Char('z', Alt), "5", {}}));

// A hidden or disabled key leaves its caption letter to the key map, which runs the key
// when typed alone; with Alt, the letter is for a caption only and runs nothing.
TEST_F(MainWindowFixture, AHiddenOrDisabledKeysLetterGoesToTheKeyMap) {
    for (const bool hidden : {true, false}) {
        SCOPED_TRACE(hidden ? "hidden" : "disabled");
        KeypadButton* store = key(Command::Store);
        if (hidden)
            store->hide();
        else
            store->setEnabled(false);
        Sound.Requests.clear();
        Type(Char('s', Alt));
        EXPECT_TRUE(Sound.Requests.empty());
        Type(Char('s'));
        EXPECT_EQ(Sound.Played(), Played{"R26"});
        store->show();
        store->setEnabled(true);
    }
}

// The key runs once the mouse button comes up on it, not when it comes up elsewhere.
TEST_F(MainWindowFixture, AKeyPressedAndReleasedOffItRunsNothing) {
    Sound.Requests.clear();
    QTest::mousePress(key(Command::Digit7), Qt::LeftButton);
    QTest::mouseRelease(key(Command::Digit7), Qt::LeftButton, {}, QPoint(100, 80));
    EXPECT_TRUE(Sound.Requests.empty());
    EXPECT_EQ(displayText(), "0");
}

// A right click on a key asks the window for its menu and runs no key.
TEST_F(MainWindowFixture, RightClickOnAKeyOpensTheMenuAndRunsNothing) {
    Sound.Requests.clear();
    const QPoint onKey = key(Command::Digit7)->geometry().center();
    QTest::mouseClick(mainWindow()->windowHandle(), Qt::RightButton, {}, onKey);
    ASSERT_TRUE(Eventually([&] { return contextMenu() && contextMenu()->isVisible(); }));
    EXPECT_EQ(contextMenu()->pos(), mainWindow()->mapToGlobal(onKey));
    EXPECT_TRUE(Sound.Requests.empty());
    contextMenu()->close();
}

TEST_F(MainWindowFixture, PasteKeyReadsTheClipboard) {
    QGuiApplication::clipboard()->setText("12");
    Sound.Requests.clear();
    Type(Char('v'));
    EXPECT_EQ(displayText(), "12");
    EXPECT_EQ(Sound.Played(), Played{"R25"});
}

TEST_F(MainWindowFixture, F1AsksForHelpWhateverTheModifiers) {
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier)}) {
        Sound.Requests.clear();
        Type({Qt::Key_F1, "", modifiers});
        EXPECT_EQ(Sound.Played(), Played{"R30"}) << int(modifiers);
    }
}

TEST(KeypadRoll, SetsTheHeightsOfEachStart) {
    struct Case {
        int Start;
        bool Down;
        int Count;
        int First, Last;
    };
    const std::vector<Case> cases = {
        {194, false, 38, 194, 46}, {46, true, 38, 46, 194}, {196, false, 38, 196, 48},
        {44, true, 39, 44, 196},   {48, true, 38, 48, 196}, {194, true, 1, 194, 194},
        {196, true, 1, 196, 196},  {46, false, 1, 46, 46},  {48, false, 1, 48, 48},
        {44, false, 0, 0, 0},      {200, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<int> heights = rollHeights(c.Start, c.Down);
        ASSERT_EQ(int(heights.size()), c.Count) << c.Start << (c.Down ? " down" : " up");
        if (c.Count == 0) continue;
        EXPECT_EQ(heights.front(), c.First);
        EXPECT_EQ(heights.back(), c.Last);
        for (std::size_t i = 1; i < heights.size(); ++i)
            EXPECT_EQ(heights[i] - heights[i - 1], c.Down ? 4 : -4);
    }
}

TEST_F(MainWindowFixture, EscapeRollsUpAndDownLikeTheButton) {
    const QPoint topLeft = mainWindow()->pos();
    Sound.Requests.clear();
    Type({Qt::Key_Escape, "\x1b"});
    EXPECT_EQ(mainWindow()->height(), 46);
    EXPECT_EQ(mainWindow()->width(), 291);
    EXPECT_EQ(mainWindow()->pos(), topLeft);
    Click(rollKey());
    EXPECT_EQ(mainWindow()->height(), 194);
    EXPECT_EQ(Sound.Played(), (Played{"R31", "R31"}));
    EXPECT_FALSE(mainWindow()->keypadRoll().running());
}

// Finer wheels and touchpads send parts of a notch: the keypad rolls once per whole notch.
TEST_F(MainWindowFixture, TheWheelRollsOncePerNotchOfAccumulatedRotation) {
    Sound.Requests.clear();
    TurnWheel(40);
    TurnWheel(40);
    EXPECT_TRUE(Sound.Requests.empty());
    TurnWheel(40);
    EXPECT_EQ(mainWindow()->height(), 46);
    EXPECT_EQ(Sound.Played(), Played{"R31"});
    Sound.Requests.clear();
    TurnWheel(-360);
    EXPECT_EQ(mainWindow()->height(), 194);
    EXPECT_EQ(Sound.Played(), (Played{"R31", "R31", "R31"}));
}

// A wheel turned while the keypad rolls waits for the roll to end, then rolls in its turn:
// one roll never starts inside another.
TEST_F(MainWindowFixture, WheelTurnedDuringARollRollsAfterIt) {
    struct Watcher : QObject {
        std::vector<bool> WheelDuringRoll;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Wheel)
                WheelDuringRoll.push_back(mainWindow()->keypadRoll().running());
            return false;
        }
    } watcher;
    mainWindow()->installEventFilter(&watcher);

    Sound.Requests.clear();
    QCoreApplication::postEvent(
        mainWindow(),
        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")));
    const QPointF at(50, 50);
    QCoreApplication::postEvent(
        mainWindow(), new QWheelEvent(at, mainWindow()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
    ASSERT_TRUE(Eventually([&] {
        return watcher.WheelDuringRoll.size() == 1 && !mainWindow()->keypadRoll().running() &&
               Sound.Requests.size() == 2;
    }));
    mainWindow()->removeEventFilter(&watcher);
    EXPECT_FALSE(watcher.WheelDuringRoll[0]);
    EXPECT_EQ(Sound.Played(), (Played{"R31", "R31"}));
    EXPECT_EQ(mainWindow()->height(), 194);
}

TEST_F(MainWindowFixture, KeysTypedDuringARollRunAfterItInOrder) {
    struct Seen {
        int Key;
        bool DuringRoll;
    };
    std::vector<Seen> seen;
    struct Watcher : QObject {
        std::vector<Seen>* Log;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress)
                Log->push_back(
                    {static_cast<QKeyEvent*>(event)->key(), mainWindow()->keypadRoll().running()});
            return false;
        }
    } watcher;
    watcher.Log = &seen;
    mainWindow()->installEventFilter(&watcher);

    Sound.Requests.clear();
    for (const Keystroke& stroke : {Keystroke{Qt::Key_Escape, "\x1b"}, Char('7'), Char('+')})
        QCoreApplication::postEvent(mainWindow(), new QKeyEvent(QEvent::KeyPress, stroke.Key,
                                                                stroke.Modifiers, stroke.Text));
    ASSERT_TRUE(Eventually([&] { return seen.size() == std::size_t(3); }));
    mainWindow()->removeEventFilter(&watcher);
    for (const Seen& s : seen)
        EXPECT_FALSE(s.DuringRoll) << s.Key;
    EXPECT_EQ(Sound.Played(), (Played{"R31", "R07", "R12"}));
    EXPECT_EQ(mainWindow()->height(), 46);
}

} // namespace

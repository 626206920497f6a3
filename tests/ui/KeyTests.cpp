/*
 * Drives the calculator window from the keyboard, the mouse and the wheel, and checks which
 * command each input runs through the display and the recorded sound requests. Keystrokes go
 * straight to the main window as press and release events. A parameterised table maps each stroke
 * to its expected display and sounds. Later tests cover the keypad roll: rollHeights' steps,
 * Escape and the roll key, the wheel gathering rotation into notches, and wheel turns and keys
 * posted during a roll being handled only after it ends, in order.
 */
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
    int key;      // a Qt key code
    QString text; // the character it types
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Letters of either case map to Qt::Key_A onward, because Qt codes letters by their upper-case
// form; 'p' gives Qt::Key_A + 15, which is Qt::Key_P. Any other character keeps its own code,
// which matches Qt's key code for printable ASCII.
Keystroke Char(char c, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    int key = c;
    if (c >= 'a' && c <= 'z')
        key = Qt::Key_A + (c - 'a');
    else if (c >= 'A' && c <= 'Z')
        key = Qt::Key_A + (c - 'A');
    // The text keeps the character as given, so Char('p') and Char('P', Shift) share a key code
    // but type different text.
    return {key, QString(QChar(c)), modifiers};
}

// A key of the numpad, which sends the keypad modifier with it.
Keystroke numpad(int key, char c) {
    return {key, QString(QChar(c)), Qt::KeypadModifier};
}

void type(const Keystroke& stroke) {
    // Press and release are both sent synchronously, so the command has run by the time type
    // returns.
    QKeyEvent press(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text);
    QApplication::sendEvent(mainWindow(), &press);
    QKeyEvent release(QEvent::KeyRelease, stroke.key, stroke.modifiers, stroke.text);
    QApplication::sendEvent(mainWindow(), &release);
}

// Turns the wheel by delta eighths of a degree, away from the user when positive.
void turnWheel(int delta) {
    const QPointF at(50, 50);
    // pixelDelta is left empty and angleDelta carries the turn vertically. 120 eighths of a degree
    // make one standard notch.
    QWheelEvent event(at, mainWindow()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(mainWindow(), &event);
}

void turnWheelOneNotchAway() {
    turnWheel(120);
}

struct KeyCase {
    std::string name;
    std::string setup; // digits typed first
    Keystroke stroke;
    std::string display;
    Played sounds; // asked for by the stroke
};

// Makes parameterised test output name each case instead of dumping its bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class TypedKeyTest : public MainWindowFixture, public testing::WithParamInterface<KeyCase> {};

// The setup digits are typed before the sound log is cleared, so only the stroke's own requests
// are compared.
TEST_P(TypedKeyTest, RunsItsCommandOnce) {
    const KeyCase& c = GetParam();
    for (char digit : c.setup)
        type(Char(digit));
    sound.requests.clear();
    type(c.stroke);
    EXPECT_EQ(displayText(), c.display);
    EXPECT_EQ(sound.played(), c.sounds);
}

const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Alt = Qt::AltModifier;

// Each case types its setup digits, then the stroke, and gives the display and sound requests
// expected after it. For example, "Reciprocal" types 4 and then Shift+I, and expects "0.25" and
// "R16". The binary operators leave "0" on the display, and equals adds two waited requests.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedKeyTest,
    testing::Values(KeyCase{"Digit", "", Char('7'), "7", {"R07"}},
                    KeyCase{"Point", "", Char('.'), ".", {"R11"}},
                    KeyCase{"GreaterThanIsPoint", "", Char('>', Shift), ".", {"R11"}},
                    KeyCase{"NumpadDecimal", "1", numpad(Qt::Key_Period, '.'), "1.", {"R11"}},
                    KeyCase{"NumpadSeparator", "1", numpad(Qt::Key_Comma, ','), "1.", {"R11"}},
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
    // Both states are tried on the same key. Each pass shows and enables the key again, so the
    // next pass starts from a normal key.
    for (const bool hidden : {true, false}) {
        SCOPED_TRACE(hidden ? "hidden" : "disabled");
        KeypadButton* store = key(Command::Store);
        if (hidden)
            store->hide();
        else
            store->setEnabled(false);
        sound.requests.clear();
        // Alt+S would be the caption shortcut of "&Store". With that key hidden or disabled, the
        // shortcut runs nothing.
        type(Char('s', Alt));
        EXPECT_TRUE(sound.requests.empty());
        type(Char('s'));
        EXPECT_EQ(sound.played(), Played{"R26"});
        store->show();
        store->setEnabled(true);
    }
}

// The key runs once the mouse button comes up on it, not when it comes up elsewhere.
TEST_F(MainWindowFixture, AKeyPressedAndReleasedOffItRunsNothing) {
    sound.requests.clear();
    QTest::mousePress(key(Command::Digit7), Qt::LeftButton);
    // The release point is in the key's own coordinates, far outside its 33-by-33 square, so the
    // press ends off the key.
    QTest::mouseRelease(key(Command::Digit7), Qt::LeftButton, {}, QPoint(100, 80));
    EXPECT_TRUE(sound.requests.empty());
    EXPECT_EQ(displayText(), "0");
}

// A right click on a key asks the window for its menu and runs no key.
TEST_F(MainWindowFixture, RightClickOnAKeyOpensTheMenuAndRunsNothing) {
    sound.requests.clear();
    // The key's geometry is relative to the main window, its parent, so its centre is already in
    // the window coordinates that the handle click takes.
    const QPoint onKey = key(Command::Digit7)->geometry().center();
    QTest::mouseClick(mainWindow()->windowHandle(), Qt::RightButton, {}, onKey);
    ASSERT_TRUE(eventually([&] { return contextMenu() && contextMenu()->isVisible(); }));
    // The menu opens at the click point mapped to the screen.
    EXPECT_EQ(contextMenu()->pos(), mainWindow()->mapToGlobal(onKey));
    EXPECT_TRUE(sound.requests.empty());
    contextMenu()->close();
}

TEST_F(MainWindowFixture, PasteKeyReadsTheClipboard) {
    QGuiApplication::clipboard()->setText("12");
    sound.requests.clear();
    type(Char('v'));
    EXPECT_EQ(displayText(), "12");
    EXPECT_EQ(sound.played(), Played{"R25"});
}

TEST_F(MainWindowFixture, F1AsksForHelpWhateverTheModifiers) {
    for (Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier)}) {
        sound.requests.clear();
        // F1 types no character, so only the key code and modifiers are sent.
        type({Qt::Key_F1, "", modifiers});
        EXPECT_EQ(sound.played(), Played{"R30"}) << int(modifiers);
    }
}

// Each case gives a start height and direction, then the expected count and first and last
// heights, in steps of 4. From 194 up, the heights run 194, 190, …, 46, which is (194 − 46) / 4 +
// 1 = 38 heights. 44 down reaches 196 in 39 heights, while 44 up and 200 down give none.
TEST(KeypadRoll, SetsTheHeightsOfEachStart) {
    struct Case {
        int start;
        bool down;
        int count;
        int first, last;
    };
    const std::vector<Case> cases = {
        {194, false, 38, 194, 46}, {46, true, 38, 46, 194}, {196, false, 38, 196, 48},
        {44, true, 39, 44, 196},   {48, true, 38, 48, 196}, {194, true, 1, 194, 194},
        {196, true, 1, 196, 196},  {46, false, 1, 46, 46},  {48, false, 1, 48, 48},
        {44, false, 0, 0, 0},      {200, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const std::vector<int> heights = rollHeights(c.start, c.down);
        ASSERT_EQ(int(heights.size()), c.count) << c.start << (c.down ? " down" : " up");
        if (c.count == 0) continue;
        EXPECT_EQ(heights.front(), c.first);
        EXPECT_EQ(heights.back(), c.last);
        for (std::size_t i = 1; i < heights.size(); ++i)
            EXPECT_EQ(heights[i] - heights[i - 1], c.down ? 4 : -4);
    }
}

TEST_F(MainWindowFixture, EscapeRollsUpAndDownLikeTheButton) {
    const QPoint topLeft = mainWindow()->pos();
    sound.requests.clear();
    type({Qt::Key_Escape, "\x1b"});
    EXPECT_EQ(mainWindow()->height(), 46);
    EXPECT_EQ(mainWindow()->width(), 291);
    // The top-left stays where it was, so only the height changes.
    EXPECT_EQ(mainWindow()->pos(), topLeft);
    click(rollKey());
    EXPECT_EQ(mainWindow()->height(), 194);
    EXPECT_EQ(sound.played(), (Played{"R31", "R31"}));
    // The heights are final as soon as type and click return, and no roll is left running
    // afterwards.
    EXPECT_FALSE(mainWindow()->keypadRoll().running());
}

// Finer wheels and touchpads send parts of a notch: the keypad rolls once per whole notch.
TEST_F(MainWindowFixture, TheWheelRollsOncePerNotchOfAccumulatedRotation) {
    sound.requests.clear();
    // Three turns of 40 make 120, one notch. The first two roll nothing, and the third rolls up to
    // 46.
    turnWheel(40);
    turnWheel(40);
    EXPECT_TRUE(sound.requests.empty());
    turnWheel(40);
    EXPECT_EQ(mainWindow()->height(), 46);
    EXPECT_EQ(sound.played(), Played{"R31"});
    sound.requests.clear();
    // −360 is three notches toward the user. Each notch gives one "R31" request, and the window
    // ends at 194.
    turnWheel(-360);
    EXPECT_EQ(mainWindow()->height(), 194);
    EXPECT_EQ(sound.played(), (Played{"R31", "R31", "R31"}));
}

// A wheel turned while the keypad rolls waits for the roll to end, then rolls in its turn:
// one roll never starts inside another.
TEST_F(MainWindowFixture, WheelTurnedDuringARollRollsAfterIt) {
    struct Watcher : QObject {
        std::vector<bool> wheelDuringRoll;
        // Records, for each wheel event the window receives, whether a roll was running at that
        // moment. Returning false lets the window handle the event as usual.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Wheel)
                wheelDuringRoll.push_back(mainWindow()->keypadRoll().running());
            return false;
        }
    } watcher;
    mainWindow()->installEventFilter(&watcher);

    sound.requests.clear();
    // Both events are posted rather than sent, so they reach the window through the event loop
    // with the wheel event queued behind Escape.
    QCoreApplication::postEvent(
        mainWindow(),
        new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")));
    const QPointF at(50, 50);
    QCoreApplication::postEvent(
        mainWindow(), new QWheelEvent(at, mainWindow()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
    // Waits for one wheel event to be seen, no roll running, and two requests: one for Escape's
    // roll and one for the wheel's.
    ASSERT_TRUE(eventually([&] {
        return watcher.wheelDuringRoll.size() == 1 && !mainWindow()->keypadRoll().running() &&
               sound.requests.size() == 2;
    }));
    mainWindow()->removeEventFilter(&watcher);
    EXPECT_FALSE(watcher.wheelDuringRoll[0]);
    EXPECT_EQ(sound.played(), (Played{"R31", "R31"}));
    // Escape rolled the window up to 46, and the wheel's notch toward the user rolled it back down
    // to 194.
    EXPECT_EQ(mainWindow()->height(), 194);
}

TEST_F(MainWindowFixture, KeysTypedDuringARollRunAfterItInOrder) {
    struct Seen {
        int key;
        bool duringRoll;
    };
    std::vector<Seen> seen;
    struct Watcher : QObject {
        std::vector<Seen>* log;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress)
                log->push_back(
                    {static_cast<QKeyEvent*>(event)->key(), mainWindow()->keypadRoll().running()});
            return false;
        }
    } watcher;
    watcher.log = &seen;
    mainWindow()->installEventFilter(&watcher);

    sound.requests.clear();
    // Escape, '7' and '+' are posted together. The filter logs each key press with whether a roll
    // was running when the window got it.
    for (const Keystroke& stroke : {Keystroke{Qt::Key_Escape, "\x1b"}, Char('7'), Char('+')})
        QCoreApplication::postEvent(mainWindow(), new QKeyEvent(QEvent::KeyPress, stroke.key,
                                                                stroke.modifiers, stroke.text));
    ASSERT_TRUE(eventually([&] { return seen.size() == std::size_t(3); }));
    mainWindow()->removeEventFilter(&watcher);
    for (const Seen& s : seen)
        EXPECT_FALSE(s.duringRoll) << s.key;
    // The requests follow typing order, Escape's roll and then 7 and +. The window is left rolled
    // up at 46.
    EXPECT_EQ(sound.played(), (Played{"R31", "R07", "R12"}));
    EXPECT_EQ(mainWindow()->height(), 46);
}

} // namespace

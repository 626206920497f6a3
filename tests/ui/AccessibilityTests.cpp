#include "Eventually.h"
#include "MainWindowFixture.h"
#include "Pixels.h"

#include "render/DisplayPainting.h"
#include "runtime/Waits.h"
#include "ui/AccessibleNames.h"
#include "ui/KeypadRoll.h"
#include "ui/MainLayout.h"
#include "voice/Voice.h"
#include "widgets/Accessible.h"
#include "widgets/WindowMenu.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

struct TextChange {
    QString removed, inserted;
    QObject* object;
};
std::vector<TextChange> textChanges;
std::vector<QObject*> descriptionChanges;
// What a screen reader is told of the display: each new description (what it speaks of
// its focus) and each new name.
QStringList displayAnnouncements, displayNames;
std::vector<QObject*> focused;
std::vector<std::pair<QObject*, QAccessible::State>> stateChanges;
// Each object told of a change of its visibility, and whether it was visible then.
std::vector<std::pair<QObject*, bool>> visibleWhenTold;
// How many clips had been asked for as each news of the display was told.
const RecordingSound* soundAskedFor = nullptr;
std::vector<std::size_t> playedWhenTold;

void recordChanges(QAccessibleEvent* event) {
    QObject* object = event->object();
    QAccessibleInterface* described = event->accessibleInterface();
    switch (event->type()) {
    case QAccessible::TextUpdated: {
        auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        textChanges.push_back({update->textRemoved(), update->textInserted(), object});
        break;
    }
    case QAccessible::DescriptionChanged:
        descriptionChanges.push_back(object);
        // Each news is told, then taken back with an empty description.
        if (object == display() && !described->text(QAccessible::Description).isEmpty()) {
            displayAnnouncements << described->text(QAccessible::Description);
            playedWhenTold.push_back(soundAskedFor->requests.size());
        }
        break;
    case QAccessible::NameChanged:
        if (object == display()) displayNames << described->text(QAccessible::Name);
        break;
    case QAccessible::Focus:
        focused.push_back(object);
        break;
    case QAccessible::StateChanged: {
        const QAccessible::State changed =
            static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        stateChanges.emplace_back(object, changed);
        if (changed.invisible) visibleWhenTold.emplace_back(object, !described->state().invisible);
        break;
    }
    default:
        break;
    }
}

// The main window as a screen reader sees it, with the reports of changes recorded (Qt's
// offscreen platform has no accessibility bridge to take them).
struct AccessibilityFixture : MainWindowFixture {
    AccessibleUpdateSink previous = setAccessibleUpdateSink(recordChanges);

    AccessibilityFixture() {
        soundAskedFor = &sound;
        playedWhenTold.clear();
        textChanges.clear();
        descriptionChanges.clear();
        displayAnnouncements.clear();
        displayNames.clear();
        focused.clear();
        stateChanges.clear();
        visibleWhenTold.clear();
    }
    ~AccessibilityFixture() override { setAccessibleUpdateSink(previous); }

    static QAccessibleInterface* describe(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }

    // Every interface below root, depth first.
    static void walk(QAccessibleInterface* root,
                     const std::function<void(QAccessibleInterface*)>& visit) {
        for (int i = 0; i < root->childCount(); ++i) {
            QAccessibleInterface* child = root->child(i);
            visit(child);
            walk(child, visit);
        }
    }

    QAccessibleInterface* findInWindow(QAccessible::Role role, const QString& name) {
        QAccessibleInterface* found = nullptr;
        walk(describe(mainWindow()), [&](QAccessibleInterface* node) {
            if (!found && node->role() == role && node->text(QAccessible::Name) == name)
                found = node;
        });
        return found;
    }
};

TEST_F(AccessibilityFixture, MainWindowIsAWindowReadRowByRowWithTheDisplayFirst) {
    QAccessibleInterface* window = describe(mainWindow());
    EXPECT_EQ(window->role(), QAccessible::Window);

    // The display first, then the controls as they stand in the window's rows; a key of the
    // memory column at the left joins the row it overlaps most. The nameless panel behind
    // the keys comes before them.
    const std::vector<QStringList> rows = {
        {"Display, memory empty", "Roll keypad up or down", ""},
        {"Copy", "Seven", "Eight", "Nine", "Backspace", "Divide", "Square root"},
        {"Paste", "Four", "Five", "Six", "Clear entry", "Times", "Percent"},
        {"Memory store"},
        {"Memory recall", "One", "Two", "Three", "Clear", "Minus", "Reciprocal"},
        {"Memory clear", "Zero", "Change sign", "Point", "Equals", "Plus", "Power"},
    };
    QStringList inRows;
    for (const QStringList& row : rows)
        inRows << row;
    QStringList read;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        read << child->text(QAccessible::Name);
        // How a screen reader finds a control's place among its siblings.
        EXPECT_EQ(window->indexOfChild(child), i);
        EXPECT_EQ(child->parent()->object(), mainWindow());
    }
    EXPECT_EQ(read, inRows);
    EXPECT_EQ(window->child(read.indexOf("")), describe(keypadPanel()));
}

TEST_F(AccessibilityFixture, ThePointerFindsTheKeyAboveThePanel) {
    for (KeypadButton* button :
         {key(Command::Digit7), rollKey(), key(Command::Store), key(Command::MemoryClear)}) {
        const QPoint centre = button->mapToGlobal(button->rect().center());
        QAccessibleInterface* found = describe(mainWindow())->childAt(centre.x(), centre.y());
        ASSERT_NE(found, nullptr) << button->caption();
        EXPECT_EQ(found->object(), button) << button->caption();
    }
}

TEST_F(AccessibilityFixture, StoreKeyTellsWhenTheMemoryIsInUse) {
    QAccessibleInterface* store = describe(key(Command::Store));
    const auto described = [&] { return store->text(QAccessible::Description); };
    EXPECT_EQ(described(), "Key: S");

    struct Step {
        char key;
        const char* description;
        int reports; // of a changed description, so far
    };
    const Step steps[] = {
        {'s', "Key: S, memory in use", 1},
        {'s', "Key: S, memory in use", 1}, // stored again: nothing new to tell
        {'r', "Key: S, memory in use", 1},
        {'l', "Key: S", 2},
    };
    for (const Step& step : steps) {
        QTest::keyClick(mainWindow(), step.key);
        EXPECT_EQ(described(), step.description) << step.key;
        EXPECT_EQ(
            std::count(descriptionChanges.begin(), descriptionChanges.end(), key(Command::Store)),
            step.reports)
            << step.key;
    }
}

TEST_F(AccessibilityFixture, ScreenReaderFindsEveryKeypadButtonByItsOwnName) {
    QAccessibleInterface* window = describe(mainWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), "Dudivez Ostavin");

    std::set<QString> names;
    for (int number = 1; number <= int(ButtonLayouts.size()); ++number) {
        const ButtonLayout& entry = ButtonLayouts[number - 1];
        const QString name = QString::fromLatin1(entry.accessibleName);
        names.insert(name);
        QAccessibleInterface* button = findInWindow(QAccessible::Button, name);
        ASSERT_NE(button, nullptr) << entry.accessibleName;
        EXPECT_EQ(button->object(), keyOfRow(number)) << entry.accessibleName;
        EXPECT_TRUE(button->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    EXPECT_EQ(names.size(), ButtonLayouts.size()) << "two buttons share a name";
}

TEST_F(AccessibilityFixture, ButtonsSayWhatTheyDoAndWhichKeysClickThem) {
    struct Case {
        KeypadButton* key;
        const char* name;
        QStringList keys;
    };
    const Case cases[] = {
        {key(Command::Digit7), "Seven", {"7"}},
        {key(Command::Plus), "Plus", {"+"}},
        {key(Command::Minus), "Minus", {"-", "_"}},
        {key(Command::Point), "Point", {".", ">"}},
        {key(Command::Equals), "Equals", {"=", "Enter"}},
        {key(Command::SquareRoot), "Square root", {"Q"}},
        {key(Command::Percent), "Percent", {"P", "%"}},
        {key(Command::Store), "Memory store", {"S"}},
        {key(Command::CopyButton), "Copy", {"X"}},
        {rollKey(), "Roll keypad up or down", {"Escape"}},
    };
    const QString press = QAccessibleActionInterface::pressAction();
    for (const Case& c : cases) {
        QAccessibleInterface* button = describe(c.key);
        EXPECT_EQ(button->role(), QAccessible::Button) << c.name;
        EXPECT_EQ(button->text(QAccessible::Name), c.name);
        EXPECT_EQ(button->actionInterface()->keyBindingsForAction(press), c.keys) << c.name;
        EXPECT_TRUE(button->text(QAccessible::Description).endsWith(c.keys.join(" or ")))
            << button->text(QAccessible::Description).toStdString();
    }
    for (int number = 1; number <= int(ButtonLayouts.size()); ++number)
        EXPECT_FALSE(buttonKeys(number).isEmpty())
            << ButtonLayouts[number - 1].accessibleName << " has no key";
}

TEST_F(AccessibilityFixture, PressingAButtonFromTheScreenReaderRunsIt) {
    describe(key(Command::Digit7))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(eventually([] { return displayText() == "7"; }));
    EXPECT_EQ(sound.played().back(), "R07");
}

TEST_F(AccessibilityFixture, DisplayIsReadableTextWhoseChangesAreReported) {
    QAccessibleInterface* described =
        findInWindow(QAccessible::EditableText, "Display, memory empty");
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(described->object(), display());
    EXPECT_EQ(described->text(QAccessible::Value), "0");
    ASSERT_NE(described->textInterface(), nullptr);
    EXPECT_EQ(described->textInterface()->characterCount(), 1);

    QTest::keyClick(mainWindow(), '1');
    QTest::keyClick(mainWindow(), '2');
    ASSERT_TRUE(eventually([] { return textChanges.size() >= 2; }));
    EXPECT_EQ(textChanges[0].removed, "0");
    EXPECT_EQ(textChanges[0].inserted, "1");
    EXPECT_EQ(textChanges[1].removed, "1");
    EXPECT_EQ(textChanges[1].inserted, "12");
    EXPECT_EQ(textChanges[1].object, display());
    EXPECT_EQ(described->text(QAccessible::Value), "12");
    EXPECT_EQ(described->textInterface()->text(0, 2), "12");
    // A reader takes the line at the caret, split by the text's runs of attributes.
    int start = -1, end = -1;
    EXPECT_EQ(described->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
              "12");
    EXPECT_EQ(std::pair(start, end), std::pair(0, 2));
    described->textInterface()->attributes(1, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 2));
}

TEST_F(AccessibilityFixture, UnchangedDisplayIsNotReportedAgain) {
    mainWindow()->repaint();
    QTest::keyClick(mainWindow(), '0'); // "0" stays "0"
    mainWindow()->repaint();
    EXPECT_TRUE(textChanges.empty());
}

TEST_F(AccessibilityFixture, RightClickMenuAndItsItemsHaveNames) {
    openContextMenu(QPoint(10, 10));
    QMenu* menu = contextMenu();
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface* described = describe(menu);
    EXPECT_EQ(described->text(QAccessible::Name), "Calculator menu");
    QStringList items;
    for (int i = 0; i < described->childCount(); ++i)
        if (described->child(i)->role() == QAccessible::MenuItem)
            items << described->child(i)->text(QAccessible::Name);
    EXPECT_EQ(items, (QStringList{"Copy", "Paste", "Help", "About", "MakeNoise", "Be Silent"}));
    menu->close();

    popupWindowMenu(*mainWindow(), QPoint(10, 10));
    ASSERT_NE(openWindowMenu(), nullptr);
    EXPECT_EQ(describe(openWindowMenu())->text(QAccessible::Name), "Window menu");
    openWindowMenu()->close();
}

TEST_F(AccessibilityFixture, DisplayIsTheFocusedReadOnlyTextWhileTheWindowIsActive) {
    QAccessibleInterface* described = describe(display());
    EXPECT_EQ(described->role(), QAccessible::EditableText);
    mainWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow()));
    const QAccessible::State state = described->state();
    EXPECT_TRUE(state.readOnly);
    EXPECT_TRUE(state.focusable);
    EXPECT_TRUE(state.focused);
    EXPECT_EQ(describe(mainWindow())->focusChild(), described);
    // Told once the window is active, after Qt's own report of the window.
    EXPECT_TRUE(
        eventually([] { return std::count(focused.begin(), focused.end(), display()) > 0; }));
    // The keyboard stays with the window: no control took it.
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(AccessibilityFixture, EachCharacterBoxLiesOnItsPaintedCharacter) {
    for (char key : std::string("12.5n"))
        QTest::keyClick(mainWindow(), key);
    ASSERT_EQ(displayText(), "-12.5");
    QImage shown(mainWindow()->size(), QImage::Format_RGB32);
    mainWindow()->render(&shown);

    QAccessibleTextInterface* text = describe(display())->textInterface();
    ASSERT_EQ(text->characterCount(), 5);
    const QPoint origin = mainWindow()->mapToGlobal(QPoint(0, 0));
    int lastRight = 0;
    for (int offset = 0; offset < 5; ++offset) {
        const QRect box = text->characterRect(offset).translated(-origin);
        ASSERT_FALSE(box.isEmpty()) << offset;
        // In order along one line, inside the display strip, each over black ink.
        EXPECT_GE(box.left(), lastRight) << offset;
        EXPECT_TRUE(display()->geometry().contains(box)) << offset;
        EXPECT_GT(darkPixels(shown.copy(box)).count, 0) << offset;
        EXPECT_EQ(text->offsetAtPoint(text->characterRect(offset).center()), offset);
        lastRight = box.right();
    }
    // Right-aligned: the last character ends near the strip's right edge.
    EXPECT_GT(lastRight, display()->geometry().right() - 20);
}

// Each key that shows a number tells it once, also a number equal to the one shown before.
TEST_F(AccessibilityFixture, ScreenReaderIsToldTheDisplayAfterEachKeyThatDidNotTypeIt) {
    QGuiApplication::clipboard()->setText("5");
    struct Case {
        const char* keys;
        QStringList told;
    };
    const Case cases[] = {
        {"12.5", {}},                 // typed: the reader echoes the keys
        {"7+3=", {"0", "10"}},        // the first operator shows 0, = the result
        {"2+3*4=", {"0", "6", "24"}}, // a chain result, then =
        {"9qn", {"3", "-3"}},         // square root, sign change
        {"123be", {"12", "0"}},       // backspace, clear entry
        {"5+3=7", {"0", "8"}},        // a digit after a result starts a number
        {"12sc", {"0"}},              // store changes no display
        {"12scr", {"0", "12"}},       // recall
        {"5xl", {}},                  // copy and memory clear show nothing new
        // The same number as before:
        {"1*1=", {"0", "1"}},                   // a result
        {"1*1==", {"0", "1", "1"}},             // the repeated equals
        {"1*1*1=", {"0", "1", "1"}},            // a chain's result, then its equals
        {"1qipn", {"1", "1", "0.01", "-0.01"}}, // the functions
        {"0+", {"0"}},                          // the first operator on 0
        {"5sr", {"5"}},                         // recall of the number shown
        {"5v", {"5"}},                          // paste of the number shown
        {"0ce", {"0", "0"}},                    // clear and clear entry on 0
        {"0n", {"0"}},                          // sign change on 0
    };
    for (const Case& c : cases) {
        QTest::keyClick(mainWindow(), 'c');
        displayAnnouncements.clear();
        for (const char* key = c.keys; *key; ++key)
            QTest::keyClick(mainWindow(), *key);
        EXPECT_EQ(displayAnnouncements, c.told) << c.keys;
    }
}

// While a result is read out the window answers the screen reader, which has heard the result
// before the read-out begins; a key typed and a key pressed by the screen reader meanwhile
// wait, and then act in the order they came: the digit starts a new number after the result.
TEST_F(AccessibilityFixture, DuringAReadOutTheResultIsToldAndInputWaitsForItsEnd) {
    for (char key : std::string("7+3+2"))
        QTest::keyClick(mainWindow(), key);
    displayAnnouncements.clear();
    bool served = false;
    QStringList toldBeforeTheReadOut;
    QString displayRead;
    QTimer::singleShot(0, [&] {
        served = waiting();
        toldBeforeTheReadOut = displayAnnouncements;
        displayRead = findInWindow(QAccessible::EditableText, "Display, memory empty")
                          ->textInterface()
                          ->text(0, 20);
        QTest::keyClick(mainWindow(), '6');
        describe(key(Command::Digit5))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    });
    QTest::keyClick(mainWindow(), '=');
    EXPECT_TRUE(served);
    EXPECT_EQ(toldBeforeTheReadOut, QStringList{"12"});
    EXPECT_EQ(displayRead, "12");
    EXPECT_EQ(displayText(), "12") << "input handled inside the command";
    EXPECT_TRUE(eventually([] { return displayText() == "65"; })) << displayText();
    EXPECT_EQ(displayAnnouncements, QStringList{"12"});
}

// A result is told as it shows, after the equals clip and before the read-out's first digit,
// also when it equals the number shown; a result shown before the equals clip (a chain's) is
// told before that clip.
TEST_F(AccessibilityFixture, AResultIsToldOnceAsItShowsBeforeItsReadOut) {
    struct Case {
        const char* keys; // then "="
        const char* told;
        std::vector<std::string> playedFirst; // the clips of "=" before it is told
    };
    const Case cases[] = {
        {"1*1", "1", {"R20 waited"}},
        {"7+3", "10", {"R20 waited"}},
        {"1*1*1", "1", {}},
    };
    for (const Case& c : cases) {
        QTest::keyClick(mainWindow(), 'c');
        for (const char* key = c.keys; *key; ++key)
            QTest::keyClick(mainWindow(), *key);
        displayAnnouncements.clear();
        playedWhenTold.clear();
        const std::size_t before = sound.played().size();
        QTest::keyClick(mainWindow(), '=');
        const std::vector<std::string> played = sound.played();
        ASSERT_EQ(displayAnnouncements, QStringList{c.told}) << c.keys;
        const std::vector<std::string> playedFirst(played.begin() + before,
                                                   played.begin() + playedWhenTold[0]);
        EXPECT_EQ(playedFirst, c.playedFirst) << c.keys;
        EXPECT_LT(playedWhenTold[0], played.size()) << c.keys << ": no read-out after it";
    }
}

TEST_F(AccessibilityFixture, APastedMegabyteIsToldAsMuchAsShows) {
    QGuiApplication::clipboard()->setText(QString(1 << 20, u'7'));
    QTest::keyClick(mainWindow(), 'v');
    ASSERT_EQ(displayText().size(), std::size_t(1) << 20);
    ASSERT_EQ(displayAnnouncements.size(), 1);
    EXPECT_EQ(displayAnnouncements[0].toStdString(), visibleDisplayText(displayText()));
    EXPECT_LT(displayAnnouncements[0].size(), 5000);
}

TEST_F(AccessibilityFixture, DisplayNameSaysWhetherTheMemoryIsInUse) {
    QAccessibleInterface* described = describe(display());
    EXPECT_EQ(described->text(QAccessible::Name), "Display, memory empty");
    for (char key : std::string("5ssll"))
        QTest::keyClick(mainWindow(), key);
    EXPECT_EQ(described->text(QAccessible::Name), "Display, memory empty");
    // Each change told once, as the Store key's colour changes.
    EXPECT_EQ(displayNames, (QStringList{"Display, memory in use", "Display, memory empty"}));
}

TEST_F(AccessibilityFixture, RollButtonIsExpandedWhileTheKeypadShowsAndHiddenKeysDoNotShow) {
    QAccessibleInterface* roll = describe(rollKey());
    QAccessibleInterface* zero = describe(key(Command::Digit0)); // the lowest row
    QAccessibleInterface* copy =
        describe(key(Command::CopyButton)); // the highest row of the keypad
    EXPECT_TRUE(roll->state().expandable);
    EXPECT_TRUE(roll->state().expanded);
    EXPECT_FALSE(zero->state().invisible);

    QTest::keyClick(mainWindow(), Qt::Key_Escape);
    ASSERT_TRUE(eventually(
        [] { return !mainWindow()->keypadRoll().running() && !keypadShows(*mainWindow()); }));
    EXPECT_FALSE(roll->state().expanded);
    EXPECT_TRUE(roll->state().collapsed);
    EXPECT_TRUE(zero->state().invisible);
    EXPECT_TRUE(copy->state().invisible);
    EXPECT_FALSE(roll->state().invisible);
    EXPECT_FALSE(describe(display())->state().invisible);
    EXPECT_EQ(displayAnnouncements, QStringList{"Keypad rolled up"});
    // How many reports of a change of expanded (or of showing) object had.
    const auto told = [](QObject* object, bool showing) {
        return std::count_if(stateChanges.begin(), stateChanges.end(), [&](const auto& change) {
            return change.first == object &&
                   (showing ? change.second.invisible : change.second.expanded);
        });
    };
    EXPECT_EQ(told(rollKey(), false), 1);
    EXPECT_EQ(told(key(Command::Digit0), true), 1);

    QTest::keyClick(mainWindow(), Qt::Key_Escape);
    ASSERT_TRUE(eventually(
        [] { return !mainWindow()->keypadRoll().running() && keypadShows(*mainWindow()); }));
    EXPECT_TRUE(roll->state().expanded);
    EXPECT_FALSE(zero->state().invisible);
    EXPECT_EQ(displayAnnouncements, (QStringList{"Keypad rolled up", "Keypad rolled down"}));
    EXPECT_EQ(told(key(Command::Digit0), true), 2);
}

// A window and its controls are told visible as it shows and no longer visible as it hides:
// a screen reader that learnt of Help while it was hidden would find nothing in it else.
TEST_F(AccessibilityFixture, AWindowAndItsControlsAreToldVisibleAsItShowsAndHides) {
    using Told = std::vector<std::pair<QObject*, bool>>;
    const auto toldOf = [](std::initializer_list<QObject*> objects) {
        Told told;
        for (const auto& change : visibleWhenTold)
            if (std::find(objects.begin(), objects.end(), change.first) != objects.end())
                told.push_back(change);
        return told;
    };
    QWidget* help = helpWindow();
    QLabel* exit = helpWindow()->exitLabel;
    QWidget* close = helpWindow()->closeButton;
    showActive(*help);
    const Told shown = {{help, true}, {exit, true}, {close, true}};
    EXPECT_TRUE(eventually([&] { return toldOf({help, exit, close}) == shown; }));
    visibleWhenTold.clear();
    help->hide();
    const Told hidden = {{help, false}, {exit, false}};
    EXPECT_TRUE(eventually([&] { return toldOf({help, exit}) == hidden; }));
}

TEST_F(AccessibilityFixture, ShiftF10AndTheMenuKeyOpenTheMenuWithItsFirstItemSelected) {
    const auto opened = [] {
        QMenu* menu = contextMenu();
        return menu && menu->isVisible() && menu->activeAction() &&
               menu->activeAction()->text() == "Copy";
    };
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case c : {Case{Qt::Key_F10, Qt::ShiftModifier}, Case{Qt::Key_Menu, {}}}) {
        QTest::keyClick(mainWindow(), c.key, c.modifiers);
        ASSERT_TRUE(eventually(opened)) << c.key;
        EXPECT_EQ(contextMenu()->pos(), mainWindow()->mapToGlobal(QPoint(0, 0)));
        contextMenu()->close();
    }
    // F10 alone is no menu key.
    QTest::keyClick(mainWindow(), Qt::Key_F10);
    QApplication::processEvents();
    EXPECT_EQ(contextMenu(), nullptr);
    EXPECT_EQ(displayText(), "0");
}

TEST_F(AccessibilityFixture, VoiceSwitchesAreRadioItemsMarkedAsTheVoiceIs) {
    const auto marks = [] {
        openContextMenu(QPoint(10, 10));
        QAccessibleInterface* menu = describe(contextMenu());
        std::vector<std::pair<bool, bool>> checkableAndChecked;
        for (int i = 0; i < menu->childCount(); ++i) {
            const QString name = menu->child(i)->text(QAccessible::Name);
            if (name != "MakeNoise" && name != "Be Silent") continue;
            const QAccessible::State state = menu->child(i)->state();
            checkableAndChecked.emplace_back(state.checkable, state.checked);
        }
        contextMenu()->close();
        return checkableAndChecked;
    };
    using Marks = std::vector<std::pair<bool, bool>>;
    EXPECT_EQ(marks(), (Marks{{true, true}, {true, false}}));
    choose(voiceOffAction());
    EXPECT_FALSE(mainWindow()->voice().isOn());
    EXPECT_EQ(marks(), (Marks{{true, false}, {true, true}}));
    choose(voiceOnAction());
    EXPECT_EQ(marks(), (Marks{{true, true}, {true, false}}));
}

} // namespace

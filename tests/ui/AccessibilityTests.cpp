#include "Eventually.h"
#include "MainWindowFixture.h"

#include "engine/State.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/Bevel.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/Shape.h"
#include "platform/windowmenu/SystemMenuView.h"
#include "ui/AccessibleNames.h"
#include "ui/MainLayout.h"

#include <QAccessible>
#include <QMenu>

#include <functional>
#include <set>
#include <vector>

namespace {

struct TextChange {
    QString Removed, Inserted;
    QObject* Object;
};
std::vector<TextChange> TextChanges;
std::vector<QObject*> DescriptionChanges;

void RecordChanges(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextUpdated) {
        auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        TextChanges.push_back({update->textRemoved(), update->textInserted(), event->object()});
    } else if (event->type() == QAccessible::DescriptionChanged) {
        DescriptionChanges.push_back(event->object());
    }
}

// The main window as a screen reader sees it, with the reports of changes recorded (Qt's
// offscreen platform has no accessibility bridge to take them).
struct AccessibilityFixture : MainWindowFixture {
    AccessibleUpdateSink Previous = SetAccessibleUpdateSink(RecordChanges);

    AccessibilityFixture() {
        TextChanges.clear();
        DescriptionChanges.clear();
    }
    ~AccessibilityFixture() override { SetAccessibleUpdateSink(Previous); }

    static QAccessibleInterface* Describe(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }

    // Every interface below root, depth first.
    static void Walk(QAccessibleInterface* root,
                     const std::function<void(QAccessibleInterface*)>& visit) {
        for (int i = 0; i < root->childCount(); ++i) {
            QAccessibleInterface* child = root->child(i);
            visit(child);
            Walk(child, visit);
        }
    }

    QAccessibleInterface* FindInWindow(QAccessible::Role role, const QString& name) {
        QAccessibleInterface* found = nullptr;
        Walk(Describe(Form1), [&](QAccessibleInterface* node) {
            if (!found && node->role() == role && node->text(QAccessible::Name) == name)
                found = node;
        });
        return found;
    }
};

TEST_F(AccessibilityFixture, MainWindowIsAWindowReadRowByRowWithTheDisplayFirst) {
    QAccessibleInterface* window = Describe(Form1);
    EXPECT_EQ(window->role(), QAccessible::Window);

    // The display first, then the controls as they stand in the window's rows; a key of the
    // memory column at the left joins the row it overlaps most. The nameless panel behind
    // the keys comes before them.
    const std::vector<QStringList> rows = {
        {"Display", "Roll keypad up or down", ""},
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
        EXPECT_EQ(child->parent()->object(), Form1);
    }
    EXPECT_EQ(read, inRows);
    EXPECT_EQ(window->child(read.indexOf("")), Describe(Form1->Shape1));
}

TEST_F(AccessibilityFixture, ThePointerFindsTheKeyAboveThePanel) {
    for (int number : {7, 21, 28, 30}) {
        const QPoint centre = Button(number)->mapToGlobal(Button(number)->rect().center());
        QAccessibleInterface* found = Describe(Form1)->childAt(centre.x(), centre.y());
        ASSERT_NE(found, nullptr) << number;
        EXPECT_EQ(found->object(), Button(number)) << number;
    }
}

TEST_F(AccessibilityFixture, StoreKeyTellsWhenTheMemoryIsInUse) {
    QAccessibleInterface* store = Describe(Button(28));
    const auto described = [&] { return store->text(QAccessible::Description); };
    EXPECT_EQ(described(), "Key: S");

    struct Step {
        char Key;
        const char* Description;
        int Reports; // of a changed description, so far
    };
    const Step steps[] = {
        {'s', "Key: S, memory in use", 1},
        {'s', "Key: S, memory in use", 1}, // stored again: nothing new to tell
        {'r', "Key: S, memory in use", 1},
        {'l', "Key: S", 2},
    };
    for (const Step& step : steps) {
        QTest::keyClick(Form1, step.Key);
        EXPECT_EQ(described(), step.Description) << step.Key;
        EXPECT_EQ(DescriptionChanges, std::vector<QObject*>(step.Reports, Button(28))) << step.Key;
    }
}

TEST_F(AccessibilityFixture, ScreenReaderFindsEveryKeypadButtonByItsOwnName) {
    QAccessibleInterface* window = Describe(Form1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), "Dudivez Ostavin");

    std::set<QString> names;
    for (int number = 1; number <= TForm1::ButtonCount; ++number) {
        const ButtonLayout& entry = ButtonLayouts[number - 1];
        const QString name = QString::fromLatin1(entry.AccessibleName);
        names.insert(name);
        QAccessibleInterface* button = FindInWindow(QAccessible::Button, name);
        ASSERT_NE(button, nullptr) << entry.AccessibleName;
        EXPECT_EQ(button->object(), Button(number)) << entry.AccessibleName;
        EXPECT_TRUE(button->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    EXPECT_EQ(names.size(), ButtonLayouts.size()) << "two buttons share a name";
}

TEST_F(AccessibilityFixture, ButtonsSayWhatTheyDoAndWhichKeysClickThem) {
    struct Case {
        int Number;
        const char* Name;
        QStringList Keys;
    };
    const Case cases[] = {
        {7, "Seven", {"7"}},
        {16, "Plus", {"+"}},
        {13, "Minus", {"-", "_"}},
        {12, "Point", {".", ">"}},
        {20, "Equals", {"=", "Enter"}},
        {22, "Square root", {"Q"}},
        {24, "Percent", {"P", "%"}},
        {28, "Memory store", {"S"}},
        {4, "Copy", {"X"}},
        {21, "Roll keypad up or down", {"Escape"}},
    };
    const QString press = QAccessibleActionInterface::pressAction();
    for (const Case& c : cases) {
        QAccessibleInterface* button = Describe(Button(c.Number));
        EXPECT_EQ(button->role(), QAccessible::Button) << c.Name;
        EXPECT_EQ(button->text(QAccessible::Name), c.Name);
        EXPECT_EQ(button->actionInterface()->keyBindingsForAction(press), c.Keys) << c.Name;
        EXPECT_TRUE(button->text(QAccessible::Description).endsWith(c.Keys.join(" or ")))
            << button->text(QAccessible::Description).toStdString();
    }
    for (int number = 1; number <= TForm1::ButtonCount; ++number)
        EXPECT_FALSE(ButtonKeys(number).isEmpty())
            << ButtonLayouts[number - 1].AccessibleName << " has no key";
}

TEST_F(AccessibilityFixture, PressingAButtonFromTheScreenReaderRunsIt) {
    Describe(Button(7))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Eventually([] { return DisplayText == "7"; }));
    EXPECT_EQ(Sound.Played().back(), "R07");
}

TEST_F(AccessibilityFixture, DisplayIsReadableTextWhoseChangesAreReported) {
    QAccessibleInterface* display = FindInWindow(QAccessible::StaticText, "Display");
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->object(), Form1->Bevel1);
    EXPECT_EQ(display->text(QAccessible::Value), "0");
    ASSERT_NE(display->textInterface(), nullptr);
    EXPECT_EQ(display->textInterface()->characterCount(), 1);

    QTest::keyClick(Form1, '1');
    QTest::keyClick(Form1, '2');
    ASSERT_TRUE(Eventually([] { return TextChanges.size() >= 2; }));
    EXPECT_EQ(TextChanges[0].Removed, "0");
    EXPECT_EQ(TextChanges[0].Inserted, "1");
    EXPECT_EQ(TextChanges[1].Removed, "1");
    EXPECT_EQ(TextChanges[1].Inserted, "12");
    EXPECT_EQ(TextChanges[1].Object, Form1->Bevel1);
    EXPECT_EQ(display->text(QAccessible::Value), "12");
    EXPECT_EQ(display->textInterface()->text(0, 2), "12");
}

TEST_F(AccessibilityFixture, UnchangedDisplayIsNotReportedAgain) {
    Form1->repaint();
    QTest::keyClick(Form1, '0'); // "0" stays "0"
    Form1->repaint();
    EXPECT_TRUE(TextChanges.empty());
}

TEST_F(AccessibilityFixture, RightClickMenuAndItsItemsHaveNames) {
    Form1->PopupMenu1->Popup(10, 10);
    QMenu* menu = Form1->PopupMenu1->OpenMenu();
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface* described = Describe(menu);
    EXPECT_EQ(described->text(QAccessible::Name), "Calculator menu");
    QStringList items;
    for (int i = 0; i < described->childCount(); ++i)
        if (described->child(i)->role() == QAccessible::MenuItem)
            items << described->child(i)->text(QAccessible::Name);
    EXPECT_EQ(items, (QStringList{"Copy", "Paste", "Help", "About", "MakeNoise", "Be Silent"}));
    menu->close();

    PopupWindowMenu(*Form1, QPoint(10, 10));
    ASSERT_NE(OpenWindowMenu(), nullptr);
    EXPECT_EQ(Describe(OpenWindowMenu())->text(QAccessible::Name), "Window menu");
    OpenWindowMenu()->close();
}

} // namespace

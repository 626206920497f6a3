#include "CapturingErrorBox.h"
#include "Eventually.h"
#include "MenuText.h"

#include "platform/widgets/Menus.h"
#include "platform/widgets/WindowSettings.h"
#include "platform/windowmenu/StandardCommands.h"
#include "platform/windowmenu/WindowMenu.h"

#include <QActionGroup>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

Lines Join(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A fixed-size window with a minimise box and no maximise box, which records the text of the
// keys that reach it and the times it is asked to close.
class PlainForm : public QWidget {
public:
    PlainForm() {
        ApplyWindowSettings(*this, {"plain", "Plain", WindowFrame::Normal, 200, 100,
                                    QPalette::Button, LayoutFont{}, false, false,
                                    TitleBarButtons{.Minimize = true, .Maximize = false}});
    }
    std::string Pressed;
    int CloseRequests = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override { Pressed += event->text().toStdString(); }
    void closeEvent(QCloseEvent* event) override {
        ++CloseRequests;
        QWidget::closeEvent(event);
    }
};

struct WindowMenuFixture : testing::Test {
    CapturingErrorBox Errors;
    std::unique_ptr<PlainForm> Owned = std::make_unique<PlainForm>();
    PlainForm* Form = Owned.get();

    WindowMenuFixture() { InstallWindowMenu(*Form); }

    void ShowForm() {
        ShowActive(*Form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
    }
    QAction* Entry(const std::string& text) {
        for (QAction* action : WindowMenuActions(*Form))
            if (action->text().toStdString() == text) return action;
        return nullptr;
    }
    void Choose(const std::string& text) { ::Choose(Entry(text)); }
};

TEST_F(WindowMenuFixture, StandardEntriesAreGreyedByTheWindowsState) {
    EXPECT_EQ(MenuText(WindowMenuActions(*Form)), StandardText);

    ShowForm();
    Form->showMinimized();
    EXPECT_EQ(MenuText(WindowMenuActions(*Form)),
              (Lines{"&Restore", "&Move~", "&Size~", "Mi&nimize~", "Ma&ximize~", "-", "&Close"}));
}

TEST_F(WindowMenuFixture, TheWindowsOwnActionsComeFirstWithTheirStatesAndMarks) {
    auto* first = new QAction("First", Form);
    auto* grey = new QAction("Grey", Form);
    grey->setEnabled(false);
    auto* separator = new QAction(Form);
    separator->setSeparator(true);
    auto* group = new QActionGroup(Form);
    for (const char* text : {"On", "Off"}) {
        auto* action = group->addAction(text);
        action->setCheckable(true);
    }
    group->actions().first()->setChecked(true);
    Form->addActions({first, grey, separator});
    Form->addActions(group->actions());

    EXPECT_EQ(MenuText(WindowMenuActions(*Form)),
              Join({"First", "Grey~", "-", "On (*)", "Off ( )"}, StandardText));
    // The same actions: their marks follow.
    group->actions().last()->setChecked(true);
    EXPECT_EQ(MenuText(WindowMenuActions(*Form)),
              Join({"First", "Grey~", "-", "On ( )", "Off (*)"}, StandardText));
    Form->removeAction(first);
    EXPECT_EQ(MenuText(WindowMenuActions(*Form)).front(), "Grey~");
}

TEST_F(WindowMenuFixture, StandardCommandsDoWhatTheySay) {
    ShowForm();
    Choose("Mi&nimize");
    EXPECT_TRUE(Form->isMinimized());
    Choose("&Restore");
    EXPECT_FALSE(Form->isMinimized());
    EXPECT_TRUE(Form->isVisible());
    // Greyed for this window: nothing happens, however it is asked for.
    Choose("Ma&ximize");
    for (const StandardCommand& command : StandardCommands())
        if (command.Text == std::string("Ma&ximize")) RunStandardCommand(*Form, command);
    EXPECT_FALSE(Form->isMaximized());
    Choose("&Close");
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Form->CloseRequests, 1) << "the window was closed as its close box closes it";
}

TEST_F(WindowMenuFixture, MoveWithoutTheDesktopsMoveFollowsTheArrowKeys) {
    ShowForm();
    const QPoint start = Form->pos();
    Choose("&Move");
    QTest::keyClick(Form, Qt::Key_Right);
    QTest::keyClick(Form, Qt::Key_Right);
    QTest::keyClick(Form, Qt::Key_Down);
    QTest::keyClick(Form, Qt::Key_Return);
    EXPECT_EQ(Form->pos(), start + QPoint(16, 8));
    QTest::keyClick(Form, '7');
    EXPECT_EQ(Form->pos(), start + QPoint(16, 8));
    EXPECT_EQ(Form->Pressed, "7") << "keys are the window's again once the move ends";

    Choose("&Move");
    QTest::keyClick(Form, Qt::Key_Left);
    QTest::keyClick(Form, '8');
    QTest::keyClick(Form, Qt::Key_Escape);
    EXPECT_EQ(Form->pos(), start + QPoint(16, 8)) << "Escape puts it back";
    EXPECT_EQ(Form->Pressed, "7");
}

TEST_F(WindowMenuFixture, AltSpaceShowsTheWindowMenuAndAChoiceRunsOnceItHasClosed) {
    ShowForm();
    auto* own = new QAction("Own", Form);
    Form->addAction(own);
    std::vector<bool> menuShownWhenRun;
    RunWhenChosen(*own, *Form, [&] {
        menuShownWhenRun.push_back(OpenWindowMenu() && OpenWindowMenu()->isVisible());
    });

    QTest::keyClick(Form, Qt::Key_Space, Qt::AltModifier);
    QMenu* menu = OpenWindowMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(Eventually([&] { return menu->isVisible(); }));
    EXPECT_EQ(Form->Pressed, "") << "Alt+Space is the menu's alone";
    EXPECT_EQ(menu->accessibleName(), "Window menu");
    EXPECT_EQ(MenuText(menu->actions()), Join({"Own"}, StandardText));

    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(menuShownWhenRun.empty()) << "run inside the menu's own handling";
    ASSERT_TRUE(Eventually([&] { return !menuShownWhenRun.empty(); }));
    EXPECT_EQ(menuShownWhenRun, std::vector<bool>{false});
}

TEST_F(WindowMenuFixture, TheTrayIconsClicksBringTheWindowBackOrOpenItsMenu) {
    ShowForm();
    Form->showMinimized();
    TrayIconActivated(*Form, QSystemTrayIcon::Trigger);
    EXPECT_FALSE(Form->isMinimized());
    EXPECT_TRUE(Form->isVisible());

    TrayIconActivated(*Form, QSystemTrayIcon::Context);
    QMenu* menu = OpenWindowMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(Eventually([&] { return menu->isVisible(); }));
    ::Choose(ActionNamed(menu, "Mi&nimize"));
    EXPECT_TRUE(Form->isMinimized());
    menu->close();
}

// Any top-level window has its window menu, a dialog too.
TEST(WindowMenu, AnyWindowHasOne) {
    CapturingErrorBox errors;
    QDialog dialog;
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    dialog.setFixedSize(100, 50);
    InstallWindowMenu(dialog);
    InstallWindowMenu(dialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(MenuText(WindowMenuActions(dialog)),
              (Lines{"&Restore~", "&Move", "&Size~", "Mi&nimize~", "Ma&ximize~", "-", "&Close"}))
        << "installed once";

    QTest::keyClick(&dialog, Qt::Key_Space, Qt::AltModifier);
    ASSERT_TRUE(Eventually([] { return OpenWindowMenu() && OpenWindowMenu()->isVisible(); }));
    QAction* close = ActionNamed(OpenWindowMenu(), "&Close");
    OpenWindowMenu()->close();
    ::Choose(close);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace

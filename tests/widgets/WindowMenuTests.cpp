/*
 * Tests the window menu that installWindowMenu gives a top-level window. Its entries are the
 * window's own actions followed by the standard commands, greyed by the window's state and
 * settings, and those commands act on the window. Other tests cover moving by keyboard without the
 * desktop's move, Alt+Space, the tray icon's clicks and installing twice. Entries are read through
 * windowMenuActions and rendered by menuText, where a trailing ~ marks a greyed entry, "-" a
 * separator and (*) or ( ) a check mark.
 */
#include "CapturingErrorBox.h"
#include "Eventually.h"
#include "MenuText.h"

#include "platform/windowsystem/StandardCommands.h"
#include "widgets/Menus.h"
#include "widgets/WindowMenu.h"
#include "widgets/WindowSettings.h"

#include <QActionGroup>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Appends second to a copy of first, so expected lists can be built on StandardText.
Lines join(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A fixed-size window with a minimise box and no maximise box, which records the text of the
// keys that reach it and the times it is asked to close.
class PlainWindow : public QWidget {
public:
    PlainWindow() {
        applyWindowSettings(*this, {"plain", "Plain", WindowFrame::Normal, 200, 100,
                                    QPalette::Button, LayoutFont{}, false, false,
                                    TitleBarButtons{.minimize = true, .maximize = false}});
    }
    std::string pressed;
    int closeRequests = 0;

protected:
    // Records only the keys that reach the window itself, so a test can tell whether the menu or a
    // move took them.
    void keyPressEvent(QKeyEvent* event) override { pressed += event->text().toStdString(); }
    void closeEvent(QCloseEvent* event) override {
        ++closeRequests;
        QWidget::closeEvent(event);
    }
};

struct WindowMenuFixture : testing::Test {
    CapturingErrorBox errors;
    // Declared after the error box, so the window is destroyed before the box it may report to.
    std::unique_ptr<PlainWindow> owned = std::make_unique<PlainWindow>();
    PlainWindow* window = owned.get();

    WindowMenuFixture() { installWindowMenu(*window); }

    void showWindow() {
        showActive(*window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // Matches the exact text, mnemonic ampersands included; gives null when no entry matches.
    QAction* entry(const std::string& text) {
        for (QAction* action : windowMenuActions(*window))
            if (action->text().toStdString() == text) return action;
        return nullptr;
    }
    // Qualified to reach the free choose rather than this member.
    void choose(const std::string& text) { ::choose(entry(text)); }
};

TEST_F(WindowMenuFixture, StandardEntriesAreGreyedByTheWindowsState) {
    EXPECT_EQ(menuText(windowMenuActions(*window)), StandardText);

    showWindow();
    window->showMinimized();
    // Once minimised, only Restore and Close stay enabled.
    EXPECT_EQ(menuText(windowMenuActions(*window)),
              (Lines{"&Restore", "&Move~", "&Size~", "Mi&nimize~", "Ma&ximize~", "-", "&Close"}));
}

TEST_F(WindowMenuFixture, TheWindowsOwnActionsComeFirstWithTheirStatesAndMarks) {
    auto* first = new QAction("First", window);
    auto* grey = new QAction("Grey", window);
    grey->setEnabled(false);
    auto* separator = new QAction(window);
    separator->setSeparator(true);
    auto* group = new QActionGroup(window);
    for (const char* text : {"On", "Off"}) {
        auto* action = group->addAction(text);
        action->setCheckable(true);
    }
    // The group is exclusive, so checking the last action later unchecks this one.
    group->actions().first()->setChecked(true);
    window->addActions({first, grey, separator});
    window->addActions(group->actions());

    EXPECT_EQ(menuText(windowMenuActions(*window)),
              join({"First", "Grey~", "-", "On (*)", "Off ( )"}, StandardText));
    // The same actions: their marks follow.
    group->actions().last()->setChecked(true);
    EXPECT_EQ(menuText(windowMenuActions(*window)),
              join({"First", "Grey~", "-", "On ( )", "Off (*)"}, StandardText));
    window->removeAction(first);
    // Removing an action from the window takes it out of the menu without installing the menu
    // again.
    EXPECT_EQ(menuText(windowMenuActions(*window)).front(), "Grey~");
}

TEST_F(WindowMenuFixture, StandardCommandsDoWhatTheySay) {
    showWindow();
    choose("Mi&nimize");
    EXPECT_TRUE(window->isMinimized());
    choose("&Restore");
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
    // Greyed for this window: nothing happens, however it is asked for.
    choose("Ma&ximize");
    // Going round the menu straight to runStandardCommand still leaves the window unmaximised.
    for (const StandardCommand& command : standardCommands())
        if (command.text == std::string("Ma&ximize")) runStandardCommand(*window, command);
    EXPECT_FALSE(window->isMaximized());
    choose("&Close");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->closeRequests, 1) << "the window was closed as its close box closes it";
}

TEST_F(WindowMenuFixture, MoveWithoutTheDesktopsMoveFollowsTheArrowKeys) {
    showWindow();
    const QPoint start = window->pos();
    // Move takes the arrow keys until Return or Escape. Two steps right and one down give 16
    // across and 8 down, so each step is 8 pixels.
    choose("&Move");
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(window->pos(), start + QPoint(16, 8));
    // After Return, a key moves nothing and reaches the window.
    QTest::keyClick(window, '7');
    EXPECT_EQ(window->pos(), start + QPoint(16, 8));
    EXPECT_EQ(window->pressed, "7") << "keys are the window's again once the move ends";

    choose("&Move");
    // Left moves by 8 and '8' is swallowed while moving. Escape then returns the window to where
    // this move began, which is the previous end point, not start.
    QTest::keyClick(window, Qt::Key_Left);
    QTest::keyClick(window, '8');
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_EQ(window->pos(), start + QPoint(16, 8)) << "Escape puts it back";
    EXPECT_EQ(window->pressed, "7");
}

TEST_F(WindowMenuFixture, AltSpaceShowsTheWindowMenuAndAChoiceRunsOnceItHasClosed) {
    showWindow();
    auto* own = new QAction("Own", window);
    window->addAction(own);
    std::vector<bool> menuShownWhenRun;
    // Records whether the window menu is still open at the moment the chosen work runs.
    runWhenChosen(*own, *window, [&] {
        menuShownWhenRun.push_back(openWindowMenu() && openWindowMenu()->isVisible());
    });

    QTest::keyClick(window, Qt::Key_Space, Qt::AltModifier);
    QMenu* menu = openWindowMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(eventually([&] { return menu->isVisible(); }));
    EXPECT_EQ(window->pressed, "") << "Alt+Space is the menu's alone";
    EXPECT_EQ(menu->accessibleName(), "Window menu");
    EXPECT_EQ(menuText(menu->actions()), join({"Own"}, StandardText));

    // Down from no active entry reaches Own, the first, which Return then chooses.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(menuShownWhenRun.empty()) << "run inside the menu's own handling";
    ASSERT_TRUE(eventually([&] { return !menuShownWhenRun.empty(); }));
    // Exactly one run, with the menu already closed.
    EXPECT_EQ(menuShownWhenRun, std::vector<bool>{false});
}

TEST_F(WindowMenuFixture, TheTrayIconsClicksBringTheWindowBackOrOpenItsMenu) {
    showWindow();
    window->showMinimized();
    // A Trigger click restores the minimised window; a Context click opens its window menu.
    trayIconActivated(*window, QSystemTrayIcon::Trigger);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());

    trayIconActivated(*window, QSystemTrayIcon::Context);
    QMenu* menu = openWindowMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(eventually([&] { return menu->isVisible(); }));
    ::choose(actionNamed(menu, "Mi&nimize"));
    EXPECT_TRUE(window->isMinimized());
    menu->close();
}

// Any top-level window has its window menu, a dialog too.
TEST(WindowMenu, AnyWindowHasOne) {
    CapturingErrorBox errors;
    QDialog dialog;
    // A fixed-size dialog with a close box but no minimise or maximise box.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    dialog.setFixedSize(100, 50);
    installWindowMenu(dialog);
    // A second install must leave a single set of entries.
    installWindowMenu(dialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // For this dialog only Move and Close are enabled.
    EXPECT_EQ(menuText(windowMenuActions(dialog)),
              (Lines{"&Restore~", "&Move", "&Size~", "Mi&nimize~", "Ma&ximize~", "-", "&Close"}))
        << "installed once";

    QTest::keyClick(&dialog, Qt::Key_Space, Qt::AltModifier);
    ASSERT_TRUE(eventually([] { return openWindowMenu() && openWindowMenu()->isVisible(); }));
    QAction* close = actionNamed(openWindowMenu(), "&Close");
    // The Close action is taken before the menu closes and chosen after, so the choice runs with
    // no menu open.
    openWindowMenu()->close();
    ::choose(close);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace

/*
 * Tests the Qt-native window menu. installWindowMenu gives a top-level QWidget a menu made of its
 * own actions followed by the standard commands; windowMenuActions lists them, and Choose or
 * runStandardCommand carries a command out. The fixture installs the menu before any test shows
 * the window. Alt+Space and the tray icon's context click open the menu, which openWindowMenu
 * returns. Code passed to runWhenChosen runs only after the menu has closed.
 */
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
class PlainWindow : public QWidget {
public:
    PlainWindow() {
        // The minimise box is on and the maximise box off, so Ma&ximize stays greyed in every test
        // here.
        applyWindowSettings(*this, {"plain", "Plain", WindowFrame::Normal, 200, 100,
                                    QPalette::Button, LayoutFont{}, false, false,
                                    TitleBarButtons{.Minimize = true, .Maximize = false}});
    }
    std::string Pressed;
    int CloseRequests = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override { Pressed += event->text().toStdString(); }
    // Counts each request before passing it on, so a test can tell a real close from a hide.
    void closeEvent(QCloseEvent* event) override {
        ++CloseRequests;
        QWidget::closeEvent(event);
    }
};

struct WindowMenuFixture : testing::Test {
    CapturingErrorBox Errors;
    // The fixture owns the window through Owned; Window is a raw alias for calls that take a
    // pointer or reference.
    std::unique_ptr<PlainWindow> Owned = std::make_unique<PlainWindow>();
    PlainWindow* Window = Owned.get();

    WindowMenuFixture() { installWindowMenu(*Window); }

    void ShowWindow() {
        showActive(*Window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window));
    }
    QAction* Entry(const std::string& text) {
        for (QAction* action : windowMenuActions(*Window))
            if (action->text().toStdString() == text) return action;
        return nullptr;
    }
    // Looks the entry up by exact text, then passes it, possibly null, to the global Choose.
    void Choose(const std::string& text) { ::Choose(Entry(text)); }
};

TEST_F(WindowMenuFixture, StandardEntriesAreGreyedByTheWindowsState) {
    EXPECT_EQ(MenuText(windowMenuActions(*Window)), StandardText);

    ShowWindow();
    Window->showMinimized();
    EXPECT_EQ(MenuText(windowMenuActions(*Window)),
              (Lines{"&Restore", "&Move~", "&Size~", "Mi&nimize~", "Ma&ximize~", "-", "&Close"}));
}

TEST_F(WindowMenuFixture, TheWindowsOwnActionsComeFirstWithTheirStatesAndMarks) {
    auto* first = new QAction("First", Window);
    auto* grey = new QAction("Grey", Window);
    grey->setEnabled(false);
    auto* separator = new QAction(Window);
    separator->setSeparator(true);
    auto* group = new QActionGroup(Window);
    for (const char* text : {"On", "Off"}) {
        auto* action = group->addAction(text);
        action->setCheckable(true);
    }
    group->actions().first()->setChecked(true);
    Window->addActions({first, grey, separator});
    Window->addActions(group->actions());

    // The window's own actions come first, in order: greyed ones marked ~, the separator as -, and
    // checkable ones with (*) or ( ).
    EXPECT_EQ(MenuText(windowMenuActions(*Window)),
              Join({"First", "Grey~", "-", "On (*)", "Off ( )"}, StandardText));
    // The same actions: their marks follow.
    group->actions().last()->setChecked(true);
    EXPECT_EQ(MenuText(windowMenuActions(*Window)),
              Join({"First", "Grey~", "-", "On ( )", "Off (*)"}, StandardText));
    // Removing an action from the window drops it from the menu too.
    Window->removeAction(first);
    EXPECT_EQ(MenuText(windowMenuActions(*Window)).front(), "Grey~");
}

TEST_F(WindowMenuFixture, StandardCommandsDoWhatTheySay) {
    ShowWindow();
    Choose("Mi&nimize");
    EXPECT_TRUE(Window->isMinimized());
    Choose("&Restore");
    EXPECT_FALSE(Window->isMinimized());
    EXPECT_TRUE(Window->isVisible());
    // Greyed for this window: nothing happens, however it is asked for.
    Choose("Ma&ximize");
    // Running the command directly also respects the greyed state.
    for (const StandardCommand& command : standardCommands())
        if (command.Text == std::string("Ma&ximize")) runStandardCommand(*Window, command);
    EXPECT_FALSE(Window->isMaximized());
    Choose("&Close");
    EXPECT_FALSE(Window->isVisible());
    // Close goes through closeEvent exactly once rather than merely hiding the window.
    EXPECT_EQ(Window->CloseRequests, 1) << "the window was closed as its close box closes it";
}

TEST_F(WindowMenuFixture, MoveWithoutTheDesktopsMoveFollowsTheArrowKeys) {
    ShowWindow();
    const QPoint start = Window->pos();
    // Each arrow moves the window 8 pixels, Return keeps the place and Escape restores it; keys
    // typed during a move never reach keyPressEvent.
    Choose("&Move");
    QTest::keyClick(Window, Qt::Key_Right);
    QTest::keyClick(Window, Qt::Key_Right);
    QTest::keyClick(Window, Qt::Key_Down);
    QTest::keyClick(Window, Qt::Key_Return);
    EXPECT_EQ(Window->pos(), start + QPoint(16, 8));
    QTest::keyClick(Window, '7');
    EXPECT_EQ(Window->pos(), start + QPoint(16, 8));
    EXPECT_EQ(Window->Pressed, "7") << "keys are the window's again once the move ends";

    Choose("&Move");
    QTest::keyClick(Window, Qt::Key_Left);
    QTest::keyClick(Window, '8');
    QTest::keyClick(Window, Qt::Key_Escape);
    EXPECT_EQ(Window->pos(), start + QPoint(16, 8)) << "Escape puts it back";
    EXPECT_EQ(Window->Pressed, "7");
}

TEST_F(WindowMenuFixture, AltSpaceShowsTheWindowMenuAndAChoiceRunsOnceItHasClosed) {
    ShowWindow();
    auto* own = new QAction("Own", Window);
    Window->addAction(own);
    std::vector<bool> menuShownWhenRun;
    runWhenChosen(*own, *Window, [&] {
        // Records whether the window menu was still open when the action ran.
        menuShownWhenRun.push_back(openWindowMenu() && openWindowMenu()->isVisible());
    });

    QTest::keyClick(Window, Qt::Key_Space, Qt::AltModifier);
    QMenu* menu = openWindowMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(Eventually([&] { return menu->isVisible(); }));
    EXPECT_EQ(Window->Pressed, "") << "Alt+Space is the menu's alone";
    EXPECT_EQ(menu->accessibleName(), "Window menu");
    EXPECT_EQ(MenuText(menu->actions()), Join({"Own"}, StandardText));

    // Down selects the first entry, Own, and Return chooses it. The callback must not run until
    // the menu's key handling returns, and by then the menu is gone.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(menuShownWhenRun.empty()) << "run inside the menu's own handling";
    ASSERT_TRUE(Eventually([&] { return !menuShownWhenRun.empty(); }));
    EXPECT_EQ(menuShownWhenRun, std::vector<bool>{false});
}

TEST_F(WindowMenuFixture, TheTrayIconsClicksBringTheWindowBackOrOpenItsMenu) {
    ShowWindow();
    Window->showMinimized();
    trayIconActivated(*Window, QSystemTrayIcon::Trigger);
    EXPECT_FALSE(Window->isMinimized());
    EXPECT_TRUE(Window->isVisible());

    trayIconActivated(*Window, QSystemTrayIcon::Context);
    QMenu* menu = openWindowMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(Eventually([&] { return menu->isVisible(); }));
    ::Choose(ActionNamed(menu, "Mi&nimize"));
    EXPECT_TRUE(Window->isMinimized());
    menu->close();
}

// Any top-level window has its window menu, a dialog too.
TEST(WindowMenu, AnyWindowHasOne) {
    CapturingErrorBox errors;
    QDialog dialog;
    // A dialog with only a title and close button, at a fixed size.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    dialog.setFixedSize(100, 50);
    installWindowMenu(dialog);
    // Installing twice must not duplicate the standard entries.
    installWindowMenu(dialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Only Move and Close are enabled: the dialog is not minimised, has a fixed size and has no
    // minimise or maximise box.
    EXPECT_EQ(MenuText(windowMenuActions(dialog)),
              (Lines{"&Restore~", "&Move", "&Size~", "Mi&nimize~", "Ma&ximize~", "-", "&Close"}))
        << "installed once";

    QTest::keyClick(&dialog, Qt::Key_Space, Qt::AltModifier);
    ASSERT_TRUE(Eventually([] { return openWindowMenu() && openWindowMenu()->isVisible(); }));
    // The action is taken while the menu is open, then chosen once it is shut; choosing Close
    // hides the dialog.
    QAction* close = ActionNamed(openWindowMenu(), "&Close");
    openWindowMenu()->close();
    ::Choose(close);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace

/*
 * Tests that runWhenChosen defers an action's work until the event loop turns, also past a
 * waitServing wait. It also checks that a thrown exception reaches the failure handler and so the
 * error box. Further tests check that popupActionMenu shows the given actions under an accessible
 * name, makes the first active when opened from the keyboard, and gives each menu accessible items
 * of its own.
 */
#include "CapturingErrorBox.h"
#include "Eventually.h"

#include "runtime/Dispatch.h"
#include "runtime/Waits.h"
#include "ui/ErrorBox.h"
#include "widgets/Menus.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

struct ChoiceFixture : testing::Test {
    CapturingErrorBox errors;
    QWidget window;
    QAction* action = new QAction("Choice", &window);
    int runs = 0;

    ChoiceFixture() {
        // The failure handler is global, so it is pointed at this fixture's capturing box here and
        // reset in the destructor, which keeps later tests from reaching a destroyed fixture.
        setFailureHandler(
            [this](const std::exception& error) { showFailure(errors, nullptr, error.what()); });
        runWhenChosen(*action, window, [this] { ++runs; });
    }
    ~ChoiceFixture() override { setFailureHandler(nullptr); }
};

TEST_F(ChoiceFixture, AChoiceRunsOnceTheEventLoopTurnsNotInsideTheMenu) {
    action->trigger();
    // Zero right after the trigger: the work was queued, not run inside it.
    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(eventually([&] { return runs == 1; }));
}

TEST_F(ChoiceFixture, AChoiceDuringAWaitRunsOnceTheWaitIsOver) {
    int runsDuringTheWait = -1;
    QTimer::singleShot(0, [&] { action->trigger(); });
    // Sampled at 100 ms, inside the 200 ms wait, to show the choice did not run while the wait
    // served events.
    QTimer::singleShot(100, [&] { runsDuringTheWait = runs; });
    waitServing(200ms);
    EXPECT_EQ(runsDuringTheWait, 0);
    ASSERT_TRUE(eventually([&] { return runs == 1; }));
}

TEST_F(ChoiceFixture, AFailedChoiceShowsTheErrorBox) {
    auto* failing = new QAction("Failing", &window);
    runWhenChosen(*failing, window, [] { throw std::runtime_error("Cannot open clipboard"); });
    failing->trigger();
    ASSERT_TRUE(eventually([&] { return !errors.shown.empty(); }));
    // The expected message ends with a full stop that the thrown text lacks.
    EXPECT_EQ(errors.shown[0].message, "Cannot open clipboard.");
}

TEST(ActionMenu, ShowsTheActionsUnderItsNameAndOpenedFromTheKeyboardOnTheFirst) {
    QWidget window;
    auto* first = new QAction("First", &window);
    auto* separator = new QAction(&window);
    separator->setSeparator(true);
    // Each pass opens a fresh menu, once as from the mouse and once as from the keyboard.
    for (const bool fromKeyboard : {false, true}) {
        QMenu* menu = popupActionMenu({first, separator}, QPoint(10, 10), "Named", fromKeyboard);
        ASSERT_TRUE(eventually([&] { return menu->isVisible(); }));
        EXPECT_EQ(menu->accessibleName(), "Named");
        EXPECT_EQ(menu->actions(), (QList<QAction*>{first, separator}));
        EXPECT_FALSE(menu->actionGeometry(separator).isEmpty()) << "the last separator shows";
        if (fromKeyboard)
            EXPECT_TRUE(eventually([&] { return menu->activeAction() == first; }));
        else
            EXPECT_EQ(menu->activeAction(), nullptr);
        menu->close();
    }
}

// Qt keeps one accessible item for an action, made for the menu that first showed it: a menu
// shown later needs items of its own, which a screen reader can follow to it, also while the
// menu before is still on its way out.
TEST(ActionMenu, EachMenuHasAccessibleItemsOfItsOwn) {
    QWidget window;
    auto* action = new QAction("First", &window);
    const auto describe = [](QMenu* menu) { return QAccessible::queryAccessibleInterface(menu); };
    const auto expectOwnItem = [&](QMenu* menu) {
        QAccessibleInterface* item = describe(menu)->child(0);
        EXPECT_TRUE(item && item->isValid());
        // Returning Id 0 when there is no item lets the test go on past the failed expectation
        // instead of dereferencing null.
        if (!item) return QAccessible::Id(0);
        EXPECT_EQ(item->parent(), describe(menu));
        EXPECT_EQ(item->text(QAccessible::Name), "First");
        return QAccessible::uniqueId(item);
    };

    QPointer<QMenu> first = popupActionMenu({action}, QPoint(10, 10), "Named");
    ASSERT_TRUE(eventually([&] { return first->isVisible(); }));
    expectOwnItem(first);
    first->close();
    QPointer<QMenu> second = popupActionMenu({action}, QPoint(10, 10), "Named");
    // Taken while the first menu may still be closing, then compared again once it is gone.
    const QAccessible::Id item = expectOwnItem(second);
    ASSERT_TRUE(eventually([&] { return first.isNull() && second->isVisible(); }));
    EXPECT_EQ(expectOwnItem(second), item) << "the item stays as the first menu goes";
    second->close();
    ASSERT_TRUE(eventually([&] {
        return second.isNull() && !QAccessible::queryAccessibleInterface(action);
    })) << "no item is left of a menu that has gone";

    // A menu opened after every earlier one has gone still gets an item of its own.
    QPointer<QMenu> third = popupActionMenu({action}, QPoint(10, 10), "Named");
    expectOwnItem(third);
    third->close();
}

} // namespace

/*
 * Opens the main window's right-click menu at a fixed point and checks that each of its nine
 * items, separators included, is drawn with a non-empty place strictly below the one before. It
 * also checks that the last item is a separator that still ends inside the menu's own rect.
 */
#include "Eventually.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QMenu>

namespace {

// Each separator of the right-click menu is drawn, the one that ends it too.
TEST_F(MainWindowFixture, TheRightClickMenuShowsEachOfItsSeparators) {
    openContextMenu(QPoint(100, 100));
    QMenu* menu = contextMenu();
    ASSERT_TRUE(menu && eventually([&] { return menu->isVisible(); }));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 9);
    // Starts above every item's top so that item 0 passes the first below-the-last comparison.
    int bottom = -1;
    for (int item = 0; item < actions.size(); ++item) {
        const QRect place = menu->actionGeometry(actions[item]);
        EXPECT_FALSE(place.isEmpty()) << "item " << item << " is not drawn";
        EXPECT_GT(place.top(), bottom) << "item " << item << " is not below the one before";
        bottom = place.bottom();
    }
    EXPECT_TRUE(actions.back()->isSeparator());
    EXPECT_LE(bottom, menu->rect().bottom());
    menu->close();
}

} // namespace

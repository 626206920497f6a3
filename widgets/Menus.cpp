#include "widgets/Menus.h"

#include "runtime/Waits.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

namespace {

// Qt keeps one accessible item for an action, made for the menu that first showed it and
// invalid once that menu is gone, when a screen reader still asks about it: a menu shown later
// would show items a screen reader cannot reach. Forgotten, they are made anew for the next
// menu that shows the actions.
void forgetAccessibleItems(const QList<QPointer<QAction>>& actions, bool onlyInvalid) {
    for (QAction* action : actions) {
        QAccessibleInterface* item =
            action ? QAccessible::queryAccessibleInterface(action) : nullptr;
        if (item && (!onlyInvalid || !item->isValid()))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
    }
}

} // namespace

void runWhenChosen(QAction& action, QObject& context, std::function<void()> command) {
    QObject::connect(&action, &QAction::triggered, &context,
                     [&context, command = std::move(command)] { queueCommand(command, &context); });
}

QAction* newSeparator(QObject* parent) {
    auto* separator = new QAction(parent);
    separator->setSeparator(true);
    return separator;
}

QMenu* popupActionMenu(const QList<QAction*>& actions, const QPoint& at,
                       const QString& accessibleName, bool fromKeyboard) {
    const QList<QPointer<QAction>> shown(actions.begin(), actions.end());
    forgetAccessibleItems(shown, false);
    auto* menu = new QMenu;
    // Once it is gone; only its own: a menu opened since has made items of its own.
    QObject::connect(menu, &QObject::destroyed, qApp, [shown] {
        QMetaObject::invokeMethod(
            qApp, [shown] { forgetAccessibleItems(shown, true); }, Qt::QueuedConnection);
    });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(accessibleName);
    // Qt drops a separator at either end of a menu and runs of them.
    menu->setSeparatorsCollapsible(false);
    menu->addActions(actions);
    menu->popup(at);
    // Once the menu has shown and Qt has told of the window's activation that comes with it.
    if (fromKeyboard)
        QMetaObject::invokeMethod(
            menu,
            [menu] {
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                QCoreApplication::sendEvent(menu, &down);
            },
            Qt::QueuedConnection);
    return menu;
}

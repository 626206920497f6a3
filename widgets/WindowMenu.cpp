/*
 * A WindowMenu is a child of its window and also its event filter, and holds the standard entries
 * built from standardCommands. Alt+Space and a context click on the tray icon both lead to
 * popupWindowMenu. That asks the window's WindowMenu for its entries, whose greying is refreshed
 * each time, and opens them through popupActionMenu. openMenu tracks the one window menu open
 * across all windows.
 */
#include "widgets/WindowMenu.h"

#include "platform/windowsystem/StandardCommands.h"
#include "runtime/Dispatch.h"
#include "widgets/Menus.h"

#include <QAction>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

// Becomes null once the open menu is deleted after closing, so openWindowMenu then gives null.
QPointer<QMenu> openMenu;

// Installed on a window, it sees the window's events before the window does, and holds the
// standard entries of the window's menu.
class WindowMenu : public QObject {
public:
    WindowMenu(QWidget& window, TrayIcon tray) : QObject(&window), window(window), tray(tray) {
        for (const StandardCommand& command : standardCommands()) {
            // A command's separator goes into standard only, not into commands, so it is never
            // greyed.
            if (command.separatorAbove) standard.append(newSeparator(this));
            auto* action = new QAction(QString::fromLatin1(command.text), this);
            runWhenChosen(*action, window,
                          [&window, &command] { runStandardCommand(window, command); });
            standard.append(action);
            commands.push_back({action, &command});
        }
        window.installEventFilter(this);
    }

    QList<QAction*> actions() const {
        // The greying is set each time the entries are asked for, so it follows the window's state
        // at that moment.
        for (const auto& [action, command] : commands)
            action->setEnabled(command->applies(window));
        return window.actions() + standard;
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Only Alt with Space opens the menu; every other key goes on to the window.
            if (key->key() != Qt::Key_Space || key->modifiers() != Qt::AltModifier) return false;
            // The popup is opened through dispatch, not inside the filter; returning true keeps
            // the key from the window.
            dispatch([this] { popupWindowMenu(window, window.mapToGlobal(QPoint(0, 0))); });
            return true;
        }
        // Runs on every Show, but showTrayIcon returns early once the window has a tray icon.
        if (event->type() == QEvent::Show && tray == TrayIcon::Shown) showTrayIcon(window);
        return false;
    }

private:
    QWidget& window;
    const TrayIcon tray;
    // The standard entries, separator included, and the command of each other one.
    QList<QAction*> standard;
    std::vector<std::pair<QAction*, const StandardCommand*>> commands;
};

WindowMenu* menuOf(const QWidget& window) {
    // Found among the window's children, since each WindowMenu is parented to its window.
    for (QObject* child : window.children())
        if (auto* menu = dynamic_cast<WindowMenu*>(child)) return menu;
    return nullptr;
}

} // namespace

void installWindowMenu(QWidget& window, TrayIcon tray) {
    // At most one WindowMenu per window: a second install keeps the first, with its tray choice.
    if (!menuOf(window)) new WindowMenu(window, tray);
}

QList<QAction*> windowMenuActions(QWidget& window) {
    if (WindowMenu* menu = menuOf(window)) return menu->actions();
    // A window with no installed menu shows just its own actions.
    return window.actions();
}

void popupWindowMenu(QWidget& window, const QPoint& at) {
    // The previous menu is closed first, so at most one window menu is open, whatever its window.
    if (openMenu) openMenu->close();
    openMenu = popupActionMenu(windowMenuActions(window), at, QStringLiteral("Window menu"));
}

QMenu* openWindowMenu() {
    return openMenu;
}

void showTrayIcon(QWidget& window) {
    // findChild makes this once per window.
    if (!QSystemTrayIcon::isSystemTrayAvailable() || window.findChild<QSystemTrayIcon*>()) return;
    auto* tray = new QSystemTrayIcon(&window);
    const QIcon icon = window.windowIcon();
    tray->setIcon(icon.isNull() ? window.style()->standardIcon(QStyle::SP_ComputerIcon) : icon);
    tray->setToolTip(window.windowTitle());
    QObject::connect(
        tray, &QSystemTrayIcon::activated, tray,
        [&window](QSystemTrayIcon::ActivationReason reason) { trayIconActivated(window, reason); });
    tray->show();
}

void trayIconActivated(QWidget& window, QSystemTrayIcon::ActivationReason reason) {
    // Other activation reasons, such as a double click, do nothing.
    if (reason == QSystemTrayIcon::Trigger)
        bringToFront(window);
    else if (reason == QSystemTrayIcon::Context)
        popupWindowMenu(window, QCursor::pos());
}

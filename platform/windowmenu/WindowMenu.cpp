/*
 * Builds each window's menu from Qt actions. A filter object on each window makes one action per
 * standard command, refreshes their enabled state whenever the list is asked for, and appends them
 * after the window's own actions. The same filter opens the menu on Alt+Space and, when asked,
 * shows a tray icon on each Show. Only one popup is kept open at a time.
 */
#include "platform/windowmenu/WindowMenu.h"

#include "platform/widgets/Menus.h"
#include "platform/windowmenu/StandardCommands.h"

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

QPointer<QMenu> OpenMenu;

// Installed on a window, it sees the window's events before the window does, and holds the
// standard entries of the window's menu.
class WindowMenu : public QObject {
public:
    WindowMenu(QWidget& window, TrayIcon tray) : QObject(&window), Window(window), Tray(tray) {
        for (const StandardCommand& command : standardCommands()) {
            // A command flagged SeparatorAbove gets a separator action first, so Standard holds
            // separators as well.
            if (command.SeparatorAbove) Standard.append(newSeparator(this));
            auto* action = new QAction(QString::fromLatin1(command.Text), this);
            runWhenChosen(*action, window,
                          [&window, &command] { runStandardCommand(window, command); });
            Standard.append(action);
            // Separators have no command, so only real entries are paired for the enabled refresh.
            Commands.push_back({action, &command});
        }
        window.installEventFilter(this);
    }

    QList<QAction*> Actions() const {
        // The enabled state is recomputed on every call, so a new popup reflects the window as it
        // is now.
        for (const auto& [action, command] : Commands)
            action->setEnabled(command->Applies(Window));
        return Window.actions() + Standard;
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Space || key->modifiers() != Qt::AltModifier) return false;
            popupWindowMenu(Window, Window.mapToGlobal(QPoint(0, 0)));
            return true;
        }
        // Show is never consumed; the tray helper returns early itself if the window already has
        // an icon.
        if (event->type() == QEvent::Show && Tray == TrayIcon::Shown) showTrayIcon(Window);
        return false;
    }

private:
    QWidget& Window;
    const TrayIcon Tray;
    // The standard entries, separator included, and the command of each other one.
    QList<QAction*> Standard;
    std::vector<std::pair<QAction*, const StandardCommand*>> Commands;
};

WindowMenu* menuOf(const QWidget& window) {
    for (QObject* child : window.children())
        if (auto* menu = dynamic_cast<WindowMenu*>(child)) return menu;
    return nullptr;
}

} // namespace

void installWindowMenu(QWidget& window, TrayIcon tray) {
    // Only one filter per window: a later install is ignored, even with another tray choice.
    if (!menuOf(window)) new WindowMenu(window, tray);
}

QList<QAction*> windowMenuActions(QWidget& window) {
    if (WindowMenu* menu = menuOf(window)) return menu->Actions();
    // A window without a filter shows only its own actions.
    return window.actions();
}

void popupWindowMenu(QWidget& window, const QPoint& at) {
    if (OpenMenu) OpenMenu->close();
    OpenMenu = popupActionMenu(windowMenuActions(window), at, QStringLiteral("Window menu"));
}

QMenu* openWindowMenu() {
    return OpenMenu;
}

void showTrayIcon(QWidget& window) {
    if (!QSystemTrayIcon::isSystemTrayAvailable() || window.findChild<QSystemTrayIcon*>()) return;
    auto* tray = new QSystemTrayIcon(&window);
    const QIcon icon = window.windowIcon();
    // A window without an icon falls back to the style's computer icon.
    tray->setIcon(icon.isNull() ? window.style()->standardIcon(QStyle::SP_ComputerIcon) : icon);
    tray->setToolTip(window.windowTitle());
    QObject::connect(
        tray, &QSystemTrayIcon::activated, tray,
        [&window](QSystemTrayIcon::ActivationReason reason) { trayIconActivated(window, reason); });
    tray->show();
}

void trayIconActivated(QWidget& window, QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger)
        bringToFront(window);
    else if (reason == QSystemTrayIcon::Context)
        popupWindowMenu(window, QCursor::pos());
}

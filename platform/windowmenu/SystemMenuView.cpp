/*
 * Renders a window's menu-table entries into a Qt popup, and hooks each window so that Alt+Space
 * opens it, the main window shows a tray icon, and posted WM_SYSCOMMAND messages run the standard
 * commands. Choosing an entry posts the message through the application instead of acting
 * directly, so the command comes back to the window's filter as a message. Only one window menu is
 * open at a time.
 */
#include "platform/windowmenu/SystemMenuView.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Form.h"
#include "platform/windowmenu/SystemMenu.h"
#include "platform/windowmenu/SystemMenuCommands.h"

#include <QActionGroup>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QStyle>

namespace {

// Guarded pointer: the menu deletes itself on close, and that leaves this null.
QPointer<QMenu> OpenMenu;

bool Enabled(const TWindowMenuEntry& entry) {
    return (entry.State & MFS_DISABLED) == 0;
}

// Recurses into sub-menu handles; the window is passed as a guarded pointer so that actions do
// nothing once it is gone.
void Fill(QMenu& menu, TMenuHandle handle, const QPointer<TForm>& window) {
    for (const TWindowMenuEntry& entry : MenuEntries(handle)) {
        // Our menus have one column, so a column break shows as a dividing line.
        if (entry.Type & (MFT_MENUBREAK | MFT_MENUBARBREAK)) menu.addSeparator();
        if (entry.Type & MFT_SEPARATOR) {
            menu.addSeparator();
            continue;
        }
        const QString text = QString::fromLatin1(entry.Text.c_str());
        if (entry.SubMenu != TMenuHandle::None) {
            QMenu* sub = menu.addMenu(text);
            sub->setEnabled(Enabled(entry));
            Fill(*sub, entry.SubMenu, window);
            continue;
        }
        QAction* action = menu.addAction(text);
        action->setEnabled(Enabled(entry));
        if (entry.State & MFS_CHECKED) {
            action->setCheckable(true);
            action->setChecked(true);
            // Qt draws the mark of an action in an exclusive group as a radio mark.
            if (entry.Type & MFT_RADIOCHECK) (new QActionGroup(action))->addAction(action);
        }
        if (entry.State & MFS_DEFAULT) {
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
        QObject::connect(action, &QAction::triggered, [window, id = entry.Id] {
            // Nothing is posted once the window is destroyed or while there is no application
            // object.
            if (window && Application) Application->PostMessage(window, {WM_SYSCOMMAND, id});
        });
    }
}

// Installed on a window, it sees the window's events before the window does.
class WindowMenuFilter : public QObject {
public:
    explicit WindowMenuFilter(TForm& window) : QObject(&window), Window(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Only Alt on its own counts; Ctrl+Alt+Space, for example, is passed on.
            if (key->key() != Qt::Key_Space || key->modifiers() != Qt::AltModifier) return false;
            PopupWindowMenu(Window, Window.mapToGlobal(QPoint(0, 0)));
            // Consumed, so the window never sees the Alt+Space press.
            return true;
        }
        if (event->type() == QEvent::Show) {
            if (Application && Application->MainForm == &Window) ShowTrayIcon(Window);
            return false;
        }
        if (event->type() == TMessageEvent::EventType()) {
            const TMessage& message = static_cast<TMessageEvent*>(event)->Message;
            if (message.Msg != WM_SYSCOMMAND) return false;
            // WParam carries the chosen entry's id; the message is consumed here whatever the id
            // is.
            RunStandardCommand(Window, static_cast<unsigned>(message.WParam));
            return true;
        }
        return false;
    }

private:
    TForm& Window;
};

} // namespace

void InstallWindowMenu(TForm& window) {
    // Looking for an existing filter among the children makes a second install do nothing.
    for (QObject* child : window.children())
        if (dynamic_cast<WindowMenuFilter*>(child)) return;
    new WindowMenuFilter(window);
}

void PopupWindowMenu(TForm& window, const QPoint& at) {
    // Closing the previous menu first keeps only one window menu open.
    if (OpenMenu) OpenMenu->close();
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(QStringLiteral("Window menu"));
    Fill(*menu, GetSystemMenu(&window, false), &window);
    OpenMenu = menu;
    menu->popup(at);
}

QMenu* OpenWindowMenu() {
    return OpenMenu;
}

void ShowTrayIcon(TForm& window) {
    if (!QSystemTrayIcon::isSystemTrayAvailable() || window.findChild<QSystemTrayIcon*>()) return;
    auto* tray = new QSystemTrayIcon(&window);
    const QIcon icon = window.windowIcon();
    // A window without an icon falls back to the style's computer icon.
    tray->setIcon(icon.isNull() ? window.style()->standardIcon(QStyle::SP_ComputerIcon) : icon);
    tray->setToolTip(window.windowTitle());
    // With the tray as the connection's context, the lambda lives only as long as the tray, which
    // the window owns.
    QObject::connect(
        tray, &QSystemTrayIcon::activated, tray,
        [&window](QSystemTrayIcon::ActivationReason reason) { TrayIconActivated(window, reason); });
    tray->show();
}

void TrayIconActivated(TForm& window, QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger)
        BringToFront(window);
    else if (reason == QSystemTrayIcon::Context)
        PopupWindowMenu(window, QCursor::pos());
}

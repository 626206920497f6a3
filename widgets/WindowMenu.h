#pragma once

#include <QList>
#include <QSystemTrayIcon>

class QAction;
class QMenu;
class QPoint;
class QWidget;

// The window menu of a top-level window, which the program keeps itself because Linux desktops
// give programs no way into the menu they draw. It shows the window's own actions first
// (QWidget::actions(), as its right-click menu shows them, with their marks), then the standard
// entries, each greyed while it makes no sense for the window as it is. A choice runs once the
// menu has closed.

// Whether the window puts its icon in the desktop's tray.
enum class TrayIcon { None, Shown };

// Gives the window its window menu: Alt+Space opens it. With a tray icon, the window puts its
// icon in the tray where the desktop has one, when first shown.
void installWindowMenu(QWidget& window, TrayIcon tray = TrayIcon::None);

// The window menu's entries as it would show them now.
QList<QAction*> windowMenuActions(QWidget& window);
// Opens the window menu at a screen position and returns at once.
void popupWindowMenu(QWidget& window, const QPoint& at);
// The open window menu, while one is open.
QMenu* openWindowMenu();
// Puts the window's icon in the desktop's tray where the desktop has one: a left click brings
// the window to the front, the context click opens its window menu. Once per window.
void showTrayIcon(QWidget& window);
// What a click on the window's tray icon does.
void trayIconActivated(QWidget& window, QSystemTrayIcon::ActivationReason reason);

#pragma once

#include <QSystemTrayIcon>

class QMenu;
class QPoint;
class TForm;

// Shows a window's window menu. Choosing an entry posts WM_SYSCOMMAND with the entry's id
// to the window through the application, so OnMessage sees the choice first.

// Gives the window its window menu: Alt+Space opens it, a standard command that nobody
// handled does what it says, and the main window puts its icon in the tray when first shown.
void InstallWindowMenu(TForm& window);

// Opens the window menu at a screen position and returns at once.
void PopupWindowMenu(TForm& window, const QPoint& at);
// The open window menu, while one is open.
QMenu* OpenWindowMenu();
// Puts the window's icon in the desktop's tray where the desktop has one: a left click
// brings the window to the front, the context click opens its window menu. Once per
// window.
void ShowTrayIcon(TForm& window);
// What a click on the window's tray icon does.
void TrayIconActivated(TForm& window, QSystemTrayIcon::ActivationReason reason);

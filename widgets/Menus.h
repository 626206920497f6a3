#pragma once

#include <QList>

#include <functional>

class QAction;
class QMenu;
class QObject;
class QPoint;
class QString;

// Has choosing action run command: once the menu it was chosen from has closed (Qt triggers an
// action inside the menu's own event loop), after the wait in progress if any (runWhenFree), a
// failure going to the error box (dispatch). Nothing runs once context is gone.
void runWhenChosen(QAction& action, QObject& context, std::function<void()> command);

// A separator among a menu's actions, owned by parent.
QAction* newSeparator(QObject* parent);

// Opens a menu of actions at a screen position and returns at once; the menu goes once closed.
// It shows each separator among the actions, the last one too. Opened from the keyboard, its
// first item is selected as the Down key selects it, so that a screen reader says where the
// keyboard is.
QMenu* popupActionMenu(const QList<QAction*>& actions, const QPoint& at,
                       const QString& accessibleName, bool fromKeyboard = false);

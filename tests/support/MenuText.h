#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QList>
#include <QMenu>

#include <string>
#include <vector>

// A menu as lines: each entry's text, "-" for a separator, "~" after a grey entry, and after
// one that can be marked " (*)" while marked and " ( )" while not.
inline std::vector<std::string> menuText(const QList<QAction*>& actions) {
    std::vector<std::string> lines;
    for (const QAction* action : actions) {
        std::string line = action->isSeparator() ? "-" : action->text().toStdString();
        if (!action->isEnabled()) line += "~";
        if (action->isCheckable()) line += action->isChecked() ? " (*)" : " ( )";
        lines.push_back(line);
    }
    return lines;
}

// The action of that text in the menu, if any.
inline QAction* actionNamed(const QMenu* menu, const std::string& text) {
    if (menu)
        for (QAction* action : menu->actions())
            if (action->text().toStdString() == text) return action;
    return nullptr;
}

// Chooses action as from a menu, and returns once what it runs has run (nothing waiting).
inline void choose(QAction* action) {
    action->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// The standard entries of a fixed-size window with a minimise box, as first shown.
inline const std::vector<std::string> StandardText = {
    "&Restore~", "&Move", "&Size~", "Mi&nimize", "Ma&ximize~", "-", "&Close",
};

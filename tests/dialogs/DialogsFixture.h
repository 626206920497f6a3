#pragma once

#include "CapturingErrorBox.h"
#include "Eventually.h"
#include "PaintCounter.h"

#include "dialogs/AboutWindow.h"
#include "dialogs/AgreementText.h"
#include "dialogs/DialogButton.h"
#include "dialogs/HelpWindow.h"
#include "widgets/WindowSettings.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

struct DialogWindows;
// The windows of the test running (see DialogWindows).
inline DialogWindows* theDialogWindows = nullptr;

// The Help and About windows as start-up makes them, both hidden, beside another window of
// the program (Main). Refused counts the times About asked for the program to end.
struct DialogWindows {
    CapturingErrorBox errors;
    QWidget main;
    AboutWindow aboutDialog;
    HelpWindow helpDialog{aboutDialog};
    int refused = 0;

    DialogWindows() {
        QObject::connect(&aboutDialog, &AboutWindow::refused, [this] { ++refused; });
        theDialogWindows = this;
    }
    ~DialogWindows() {
        EXPECT_TRUE(errors.shown.empty());
        theDialogWindows = nullptr;
    }

    static void showAndWait(QWidget* window) {
        ::showActive(*window);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // Shown and holding the keyboard, as after the user opened it.
    static void showActive(QWidget* window) {
        showAndWait(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // A key as the keyboard delivers it: to the window's focused control, else the window.
    static void press(QWidget* dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focused = dialog->focusWidget();
        QTest::keyClick(focused ? focused : dialog, key, modifiers);
    }
    static QPoint screenCentre() {
        return QGuiApplication::primaryScreen()->availableGeometry().center();
    }
};

struct DialogsFixture : testing::Test, DialogWindows {};

// The windows and their parts by what they are.
inline HelpWindow* helpWindow() {
    return &theDialogWindows->helpDialog;
}
inline AboutWindow* aboutWindow() {
    return &theDialogWindows->aboutDialog;
}
inline QLabel* helpPicture() {
    return helpWindow()->calculatorPicture;
}
inline DialogButton* closeHelpButton() {
    return helpWindow()->closeButton;
}
inline DialogButton* helpAboutButton() {
    return helpWindow()->aboutButton;
}
inline QLabel* aboutBanner() {
    return aboutWindow()->banner;
}
inline QLabel* aboutIcon() {
    return aboutWindow()->icon;
}
inline AgreementText* agreement() {
    return aboutWindow()->agreement;
}
inline DialogButton* agreeButton() {
    return aboutWindow()->agreeButton;
}
inline DialogButton* refuseButton() {
    return aboutWindow()->refuseButton;
}

// A window's own controls of one kind (Qt's kinds: ours declare no meta-object of their own),
// in creation order.
template <class Control> std::vector<Control*> controlsOf(const QWidget* window) {
    const QList<Control*> found = window->findChildren<Control*>(Qt::FindDirectChildrenOnly);
    return {found.begin(), found.end()};
}

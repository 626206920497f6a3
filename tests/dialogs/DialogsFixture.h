#pragma once

#include "CapturingErrorBox.h"
#include "Eventually.h"
#include "PaintCounter.h"
#include "RecordingSound.h"

#include "dialogs/AboutWindow.h"
#include "dialogs/AgreementText.h"
#include "dialogs/DialogButton.h"
#include "dialogs/HelpWindow.h"
#include "platform/widgets/Application.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// The windows and their parts by what they are.
inline HelpWindow* helpWindow() {
    return TheHelpWindow;
}
inline AboutWindow* aboutWindow() {
    return TheAboutWindow;
}
inline QLabel* helpPicture() {
    return TheHelpWindow->calculatorPicture;
}
inline DialogButton* closeHelpButton() {
    return TheHelpWindow->closeButton;
}
inline DialogButton* helpAboutButton() {
    return TheHelpWindow->aboutButton;
}
inline QLabel* aboutBanner() {
    return TheAboutWindow->banner;
}
inline QLabel* aboutIcon() {
    return TheAboutWindow->icon;
}
inline AgreementText* agreement() {
    return TheAboutWindow->agreement;
}
inline DialogButton* agreeButton() {
    return TheAboutWindow->agreeButton;
}
inline DialogButton* refuseButton() {
    return TheAboutWindow->refuseButton;
}

// The program's three windows as start-up makes them: a stand-in main window first, then
// About and Help, both hidden.
struct DialogWindows {
    TApplication TheApplication;
    CapturingErrorBox Errors;
    RecordingSound Sound;
    TForm* Main = nullptr;

    DialogWindows() {
        TheApplication.Initialize();
        TheApplication.CreateForm(Main);
        TheApplication.CreateForm(TheAboutWindow);
        TheApplication.CreateForm(TheHelpWindow);
    }
    ~DialogWindows() {
        EXPECT_TRUE(Errors.Shown.empty());
        EXPECT_TRUE(Sound.Requests.empty()) << "the windows themselves play nothing";
        TheAboutWindow = nullptr;
        TheHelpWindow = nullptr;
    }

    static void ShowAndWait(TForm* form) {
        form->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    // Shown and holding the keyboard, as after the user opened it.
    static void ShowActive(TForm* form) {
        ShowAndWait(form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    }
    // A key as the keyboard delivers it: to the window's focused control, else the window.
    static void Press(TForm* form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focused = form->focusWidget();
        QTest::keyClick(focused ? focused : form, key, modifiers);
    }
    static QPoint ScreenCentre() {
        return QGuiApplication::primaryScreen()->availableGeometry().center();
    }
};

struct DialogsFixture : testing::Test, DialogWindows {};

// A window's own controls of one kind (Qt's kinds: ours declare no meta-object of their own),
// in creation order.
template <class Control> std::vector<Control*> ControlsOf(const QWidget* window) {
    const QList<Control*> found = window->findChildren<Control*>(Qt::FindDirectChildrenOnly);
    return {found.begin(), found.end()};
}

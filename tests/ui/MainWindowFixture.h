#pragma once

#include "CapturingErrorBox.h"
#include "MenuText.h"
#include "RecordingSound.h"

#include "dialogs/AboutWindow.h"
#include "dialogs/HelpWindow.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Bevel.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/windowmenu/WindowMenu.h"
#include "ui/CalculatorWindow.h"
#include "ui/MainLayout.h"

#include <QTest>

#include <gtest/gtest.h>

// The windows and their parts by what they are.
inline CalculatorWindow* mainWindow() {
    return TheCalculatorWindow;
}
inline HelpWindow* helpWindow() {
    return TheHelpWindow;
}
inline AboutWindow* aboutWindow() {
    return TheAboutWindow;
}
inline TBevel* display() {
    return TheCalculatorWindow->displayStrip;
}
inline TShape* keypadPanel() {
    return TheCalculatorWindow->keypadPanel;
}
// The key that runs the command, the key that rolls the keypad, and the key made from row
// number (1 and up) of the key table.
inline TSpeedButton* keyOfRow(int number) {
    return TheCalculatorWindow->keyOfRow(number);
}
inline TSpeedButton* key(Command command) {
    return keyOfRow(ButtonNumberOf(command));
}
inline TSpeedButton* rollKey() {
    return keyOfRow(RollButtonNumber());
}
// The right-click menu while it is open, and opening it at a screen position.
inline QMenu* contextMenu() {
    return TheCalculatorWindow->contextMenu;
}
inline void openContextMenu(const QPoint& at) {
    TheCalculatorWindow->popupContextMenu(at);
}
inline QAction* copyAction() {
    return TheCalculatorWindow->copyAction;
}
inline QAction* pasteAction() {
    return TheCalculatorWindow->pasteAction;
}
inline QAction* helpAction() {
    return TheCalculatorWindow->helpAction;
}
inline QAction* aboutAction() {
    return TheCalculatorWindow->aboutAction;
}
inline QAction* voiceOnAction() {
    return TheCalculatorWindow->voiceOnAction;
}
inline QAction* voiceOffAction() {
    return TheCalculatorWindow->voiceOffAction;
}

inline void Click(TSpeedButton* key) {
    QTest::mouseClick(key, Qt::LeftButton);
}
inline void Click(Command command) {
    Click(key(command));
}

// The real main window, created as the program creates it, shown offscreen, with the
// sound and the error box recorded.
struct MainWindowFixture : testing::Test {
    RecordingSound Sound;
    CapturingErrorBox Errors;
    TApplication TheApplication;

    MainWindowFixture() {
        TheApplication.Initialize();
        TheApplication.CreateForm(TheCalculatorWindow);
        TheApplication.CreateForm(TheAboutWindow);
        TheApplication.CreateForm(TheHelpWindow);
        InstallWindowMenu(*TheCalculatorWindow, TrayIcon::Shown);
        InstallWindowMenu(*TheAboutWindow);
        InstallWindowMenu(*TheHelpWindow);
        TheCalculatorWindow->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(TheCalculatorWindow));
    }
};

#pragma once

#include "CapturingErrorBox.h"
#include "RecordingSound.h"

#include "dialogs/AboutWindow.h"
#include "dialogs/HelpWindow.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Bevel.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/windowmenu/SystemMenuView.h"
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
inline TPopupMenu* contextMenu() {
    return TheCalculatorWindow->contextMenu;
}
inline TMenuItem* copyAction() {
    return TheCalculatorWindow->copyAction;
}
inline TMenuItem* pasteAction() {
    return TheCalculatorWindow->pasteAction;
}
inline TMenuItem* helpAction() {
    return TheCalculatorWindow->helpAction;
}
inline TMenuItem* aboutAction() {
    return TheCalculatorWindow->aboutAction;
}
inline TMenuItem* voiceOnAction() {
    return TheCalculatorWindow->voiceOnAction;
}
inline TMenuItem* voiceOffAction() {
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
        for (TForm* form :
             {static_cast<TForm*>(TheCalculatorWindow), static_cast<TForm*>(TheAboutWindow),
              static_cast<TForm*>(TheHelpWindow)})
            InstallWindowMenu(*form);
        TheCalculatorWindow->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(TheCalculatorWindow));
    }
};

#pragma once

#include "CapturingErrorBox.h"
#include "RecordingSound.h"

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Bevel.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/windowmenu/SystemMenuView.h"
#include "ui/MainLayout.h"
#include "ui/Unit1.h"

#include <QTest>

#include <gtest/gtest.h>

// The windows and their parts by what they are.
inline TForm1* mainWindow() {
    return Form1;
}
inline TForm3* helpWindow() {
    return Form3;
}
inline TForm2* aboutWindow() {
    return Form2;
}
inline TBevel* display() {
    return Form1->Bevel1;
}
inline TShape* keypadPanel() {
    return Form1->Shape1;
}
// The key that runs the command, the key that rolls the keypad, and the key made from row
// number (1 and up) of the key table.
inline TSpeedButton* keyOfRow(int number) {
    return Form1->SpeedButton(number);
}
inline TSpeedButton* key(Command command) {
    return keyOfRow(ButtonNumberOf(command));
}
inline TSpeedButton* rollKey() {
    return keyOfRow(RollButtonNumber());
}
inline TPopupMenu* contextMenu() {
    return Form1->PopupMenu1;
}
inline TMenuItem* copyAction() {
    return Form1->Copy1;
}
inline TMenuItem* pasteAction() {
    return Form1->Paste1;
}
inline TMenuItem* helpAction() {
    return Form1->Help1;
}
inline TMenuItem* aboutAction() {
    return Form1->About1;
}
inline TMenuItem* voiceOnAction() {
    return Form1->MakeNoise1;
}
inline TMenuItem* voiceOffAction() {
    return Form1->BaSilent1;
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
        TheApplication.CreateForm(Form1);
        TheApplication.CreateForm(Form2);
        TheApplication.CreateForm(Form3);
        for (TForm* form :
             {static_cast<TForm*>(Form1), static_cast<TForm*>(Form2), static_cast<TForm*>(Form3)})
            InstallWindowMenu(*form);
        Form1->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form1));
    }
};

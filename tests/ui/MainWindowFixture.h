#pragma once

#include "CapturingErrorBox.h"
#include "RecordingSound.h"

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/windowmenu/SystemMenuView.h"
#include "ui/Unit1.h"

#include <QTest>

#include <gtest/gtest.h>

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

    TSpeedButton* Button(int number) { return Form1->SpeedButton(number); }
    void Click(int number) { QTest::mouseClick(Button(number), Qt::LeftButton); }
};

#pragma once

#include "CapturingErrorBox.h"
#include "Eventually.h"
#include "PaintCounter.h"
#include "RecordingSound.h"

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "platform/widgets/Application.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// The program's three windows as start-up makes them: a stand-in main window first, then
// About and Help, both hidden.
struct DialogsFixture : testing::Test {
    TApplication TheApplication;
    CapturingErrorBox Errors;
    RecordingSound Sound;
    TForm* Main = nullptr;

    DialogsFixture() {
        TheApplication.Initialize();
        TheApplication.CreateForm(Main);
        TheApplication.CreateForm(Form2);
        TheApplication.CreateForm(Form3);
    }
    ~DialogsFixture() override {
        EXPECT_TRUE(Errors.Shown.empty());
        EXPECT_TRUE(Sound.Requests.empty()) << "the windows themselves play nothing";
        Form2 = nullptr;
        Form3 = nullptr;
    }

    static void ShowAndWait(TForm* form) {
        form->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
    }
    static QPoint ScreenCentre() {
        return QGuiApplication::primaryScreen()->availableGeometry().center();
    }
};


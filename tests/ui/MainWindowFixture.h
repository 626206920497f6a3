#pragma once

#include "CapturingErrorBox.h"
#include "MenuText.h"
#include "RecordingSound.h"

#include "dialogs/AboutWindow.h"
#include "dialogs/HelpWindow.h"
#include "ui/CalculatorWindow.h"
#include "ui/MainLayout.h"
#include "ui/ProgramWindows.h"
#include "widgets/KeypadButton.h"
#include "widgets/WindowMenu.h"
#include "widgets/WindowSettings.h"

#include <QTest>

#include <gtest/gtest.h>

// The windows of the test running (see MainWindowFixture).
inline ProgramWindows* theProgramWindows = nullptr;

// The windows and their parts by what they are.
inline CalculatorWindow* mainWindow() {
    return &theProgramWindows->calculator();
}
inline HelpWindow* helpWindow() {
    return theProgramWindows->help();
}
inline AboutWindow* aboutWindow() {
    return theProgramWindows->about();
}
// What the calculator shows and holds; a command run on it directly, as the window's keys do
// but without a key.
inline const std::string& displayText() {
    return mainWindow()->calculator().displayText();
}
inline const Registers& registers() {
    return mainWindow()->calculator().registers();
}
inline void runCommand(Command command) {
    mainWindow()->calculator().runCommand(command);
}
inline QWidget* display() {
    return mainWindow()->displayStrip;
}
inline QWidget* keypadPanel() {
    return mainWindow()->keypadPanel;
}
// The key that runs the command, the key that rolls the keypad, and the key made from row
// number (1 and up) of the key table.
inline KeypadButton* keyOfRow(int number) {
    return mainWindow()->keyOfRow(number);
}
inline KeypadButton* key(Command command) {
    return keyOfRow(buttonNumberOf(command));
}
inline KeypadButton* rollKey() {
    return keyOfRow(rollButtonNumber());
}
// The right-click menu while it is open, and opening it at a screen position.
inline QMenu* contextMenu() {
    return mainWindow()->contextMenu;
}
inline void openContextMenu(const QPoint& at) {
    mainWindow()->popupContextMenu(at);
}
inline QAction* copyAction() {
    return mainWindow()->copyAction;
}
inline QAction* pasteAction() {
    return mainWindow()->pasteAction;
}
inline QAction* helpAction() {
    return mainWindow()->helpAction;
}
inline QAction* aboutAction() {
    return mainWindow()->aboutAction;
}
inline QAction* voiceOnAction() {
    return mainWindow()->voiceOnAction;
}
inline QAction* voiceOffAction() {
    return mainWindow()->voiceOffAction;
}

inline void click(KeypadButton* key) {
    QTest::mouseClick(key, Qt::LeftButton);
}
inline void click(Command command) {
    click(key(command));
}

// The real windows, created as the program creates them, the main window shown offscreen,
// with the sound and the error box recorded. QuitRequests counts the times the windows asked
// for the program to end.
struct MainWindowFixture : testing::Test {
    RecordingSound sound;
    CapturingErrorBox errors;
    // Reset, the windows go as when the program ends.
    std::unique_ptr<ProgramWindows> windows = std::make_unique<ProgramWindows>(errors, sound);
    int quitRequests = 0;

    MainWindowFixture() {
        theProgramWindows = windows.get();
        windows->createDialogs();
        QObject::connect(windows.get(), &ProgramWindows::quitRequested, [this] { ++quitRequests; });
        showActive(*mainWindow());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mainWindow()));
    }
    ~MainWindowFixture() override { theProgramWindows = nullptr; }
};

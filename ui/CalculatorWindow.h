#pragma once

#include "engine/Calculator.h"
#include "engine/EngineHost.h"
#include "ui/AccessibleNames.h"
#include "ui/KeypadRoll.h"
#include "ui/MainLayout.h"
#include "voice/Voice.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class KeypadButton;
class QMenu;
class SoundService;

// The calculator's window: display strip, keypad and right-click menu. It owns the calculator,
// runs its commands for every click, key and menu choice and serves it as its host. The
// menu's actions are the window's own (QWidget::actions()), which its window menu shows too.
// Help and About are its owner's to show.
class CalculatorWindow : public QWidget, public EngineHost {
    Q_OBJECT

public:
    // Its voice plays through sound.
    explicit CalculatorWindow(SoundService& sound);
    ~CalculatorWindow() override;

    // The calculator the window shows.
    const Calculator& calculator() const { return engine; }
    Calculator& calculator() { return engine; }
    const KeypadRoll& keypadRoll() const { return roll; }
    const Voice& voice() const { return voiceOutput; }

    // The key of the key table's row number (1 and up).
    KeypadButton* keyOfRow(int number) const { return keys.at(number - 1); }

    QWidget* keypadPanel = nullptr;
    QWidget* displayStrip = nullptr;
    QAction* copyAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* helpAction = nullptr;
    QAction* aboutAction = nullptr;
    // The voice switches, one of them always marked.
    QAction* voiceOnAction = nullptr;
    QAction* voiceOffAction = nullptr;
    QActionGroup* voiceSwitches = nullptr;
    // The right-click menu, while it is open.
    QPointer<QMenu> contextMenu;

    // Opens the right-click menu at a screen position; from the keyboard, on its first item.
    void popupContextMenu(const QPoint& at, bool fromKeyboard = false);

    // Commands of the right-click menu; F1 shows Help too.
    void showHelp();
    void showAbout();

    // The engine's host.
    void play(int clip, Wait wait) override;
    void readOutDisplay() override;
    void repaintNow() override;
    void requestRepaint() override;
    void showMemoryInUse(bool on) override;
    bool clipboardHasText() override;
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;

signals:
    // The user asked for Help or About.
    void helpWanted();
    void aboutWanted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void startUp();
    void createControls();
    // The right-click menu's items, in order: each one action and what it runs.
    void createMenuActions();
    QAction* addMenuAction(const char* text, std::function<void()> command);
    // Marks the voice switch that holds, on the screen and for a screen reader.
    void markVoiceSwitch();
    // Runs a key of the keypad: the command of its row, or the keypad's roll for the row
    // that runs none.
    void runKey(std::optional<Command> runs);
    // Runs the key a typed character stands for, if any.
    void keyTyped(char key);
    // The keypad rolls down (toward the user) or up, once per notch of the wheel.
    void wheelTurned(bool towardUser);
    // Tells a screen reader how a roll left the keypad.
    void keypadRolled();
    // The visible, enabled key whose caption letter is character, if any.
    KeypadButton* keyForCaptionLetter(char character) const;

    Voice voiceOutput;
    Calculator engine{*this};
    DisplayAnnouncer announcer{engine};
    KeypadRoll roll{*this};
    std::vector<KeypadButton*> keys;
    // Wheel rotation not yet a whole notch.
    int wheelRotation = 0;
};

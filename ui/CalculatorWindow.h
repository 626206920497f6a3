#pragma once

#include "engine/EngineHost.h"
#include "platform/widgets/Form.h"
#include "ui/KeypadRoll.h"
#include "ui/MainLayout.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class TBevel;
class TShape;
class TSpeedButton;

// The calculator's window: display strip, keypad and right-click menu. It forwards every
// click, key and menu choice to the engine's commands and serves the engine as its host. The
// menu's actions are the window's own (QWidget::actions()), which its window menu shows too.
class CalculatorWindow : public TForm, public EngineHost {
public:
    explicit CalculatorWindow(TComponent* owner);
    ~CalculatorWindow() override;

    // The key of the key table's row number (1 and up).
    TSpeedButton* keyOfRow(int number) const { return keys.at(number - 1); }

    TShape* keypadPanel = nullptr;
    TBevel* displayStrip = nullptr;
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

    // What the window does on its own events.
    void startUp();
    void closeDown();
    void paintDisplay(QPainter& painter);
    void keyDown(int& key, TShiftState shift);
    void keyTyped(char& key);
    void wheelDown(bool& handled);
    void wheelUp(bool& handled);

    // Commands of the right-click menu; F1 shows Help too.
    void showHelp();
    void showAbout();

    // The engine's host.
    void Beeper(int clip, int wait) override;
    void SpeakDisplay() override;
    void RepaintNow() override;
    void RequestRepaint() override;
    void SetStoreIndicator(bool on) override;
    bool ClipboardHasText() override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;

protected:
    void DoCreate() override { startUp(); }
    void DoPaint(QPainter& painter) override { paintDisplay(painter); }
    void DoKeyDown(int& key, TShiftState shift) override { keyDown(key, shift); }
    void DoKeyPress(char& key) override { keyTyped(key); }
    void DoMouseWheelDown(bool& handled) override { wheelDown(handled); }
    void DoMouseWheelUp(bool& handled) override { wheelUp(handled); }
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CreateControls();
    // The right-click menu's items, in order: each one action and what it runs.
    void createMenuActions();
    QAction* addMenuAction(const char* text, std::function<void()> command);
    void addMenuSeparator();
    // Marks the voice switch that holds, on the screen and for a screen reader.
    void markVoiceSwitch();
    // Runs a key of the keypad: the command of its row, or the keypad's roll for the row
    // that runs none.
    void RunKey(std::optional<Command> runs);
    // Tells a screen reader how a roll left the keypad.
    void KeypadRolled();

    std::vector<TSpeedButton*> keys;
};

// The one main window.
extern CalculatorWindow* TheCalculatorWindow;

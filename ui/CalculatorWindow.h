#pragma once

#include "engine/EngineHost.h"
#include "platform/widgets/Form.h"
#include "ui/KeypadRoll.h"
#include "ui/MainLayout.h"

#include <optional>
#include <vector>

class TBevel;
class TMenuItem;
class TPopupMenu;
class TShape;
class TSpeedButton;
class TTormelSystemMenu;

// The calculator's window: display strip, keypad and right-click menu. It forwards every
// click, key and menu choice to the engine's commands and serves the engine as its host.
class CalculatorWindow : public TForm, public EngineHost {
public:
    explicit CalculatorWindow(TComponent* owner);
    ~CalculatorWindow() override;

    // The key of the key table's row number (1 and up).
    TSpeedButton* keyOfRow(int number) const { return keys.at(number - 1); }

    TShape* keypadPanel = nullptr;
    TBevel* displayStrip = nullptr;
    TPopupMenu* contextMenu = nullptr;
    TMenuItem* copyAction = nullptr;
    TMenuItem* pasteAction = nullptr;
    TMenuItem* clipboardSeparator = nullptr;
    TMenuItem* helpAction = nullptr;
    TMenuItem* aboutAction = nullptr;
    TMenuItem* windowsSeparator = nullptr;
    TMenuItem* voiceOnAction = nullptr;
    TMenuItem* voiceOffAction = nullptr;
    TMenuItem* voiceSeparator = nullptr;
    // Mirrors contextMenu into the window menu.
    TTormelSystemMenu* windowMenuMirror = nullptr;

    // What the window does on its own events.
    void startUp();
    void closeDown();
    void paintDisplay(QPainter& painter);
    void keyDown(int& key, TShiftState shift);
    void keyTyped(char& key);
    void wheelDown(bool& handled);
    void wheelUp(bool& handled);

    // The right-click menu's commands.
    void copyFromMenu();
    void pasteFromMenu();
    void showHelp();
    void showAbout();
    void turnVoiceOn();
    void turnVoiceOff();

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

private:
    void CreateControls();
    void CreatePopupMenu();
    // Runs a key of the keypad: the command of its row, or the keypad's roll for the row
    // that runs none.
    void RunKey(std::optional<Command> runs);
    // Tells a screen reader how a roll left the keypad.
    void KeypadRolled();

    std::vector<TSpeedButton*> keys;
};

// The one main window.
extern CalculatorWindow* TheCalculatorWindow;

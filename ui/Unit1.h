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
class TForm1 : public TForm, public EngineHost {
public:
    explicit TForm1(TComponent* owner);
    ~TForm1() override;

    // SpeedButton1 to SpeedButton30 by number.
    TSpeedButton* SpeedButton(int number) const { return SpeedButtons.at(number - 1); }

    TShape* Shape1 = nullptr;
    TBevel* Bevel1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Copy1 = nullptr;
    TMenuItem* Paste1 = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* Help1 = nullptr;
    TMenuItem* About1 = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* MakeNoise1 = nullptr;
    TMenuItem* BaSilent1 = nullptr;
    TMenuItem* N3 = nullptr;
    // Mirrors PopupMenu1 into the window menu.
    TTormelSystemMenu* TormelSystemMenu1 = nullptr;

    // The window's handlers, named after their controls and events.
    void FormCreate();
    void FormDestroy();
    void FormPaint(QPainter& painter);
    void FormKeyDown(int& key, TShiftState shift);
    void FormKeyPress(char& key);
    void FormMouseWheelDown(bool& handled);
    void FormMouseWheelUp(bool& handled);

    void Copy1Click();
    void Paste1Click();
    void Help1Click();
    void About1Click();
    void MakeNoise1Click();
    void BaSilent1Click();

    // The full reset.
    void Clear1Click();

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
    void DoCreate() override { FormCreate(); }
    void DoPaint(QPainter& painter) override { FormPaint(painter); }
    void DoKeyDown(int& key, TShiftState shift) override { FormKeyDown(key, shift); }
    void DoKeyPress(char& key) override { FormKeyPress(key); }
    void DoMouseWheelDown(bool& handled) override { FormMouseWheelDown(handled); }
    void DoMouseWheelUp(bool& handled) override { FormMouseWheelUp(handled); }

private:
    void CreateControls();
    void CreatePopupMenu();
    // Runs a key of the keypad: the command of its row, or the keypad's roll for the row
    // that runs none.
    void RunKey(std::optional<Command> runs);
    // Tells a screen reader how a roll left the keypad.
    void KeypadRolled();

    std::vector<TSpeedButton*> SpeedButtons;
};

// The one main window.
extern TForm1* Form1;

#include "ui/CalculatorWindow.h"

#include "clips/Clips.h"
#include "components/SysMenu.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/HelpWindow.h"
#include "engine/Commands.h"
#include "engine/Entry.h"
#include "engine/Exceptions.h"
#include "engine/State.h"
#include "platform/text/PainterDeviceContext.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Bevel.h"
#include "platform/widgets/Clipboard.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/SpeedButton.h"
#include "render/DisplayPainting.h"
#include "ui/AccessibleNames.h"
#include "ui/KeyMap.h"
#include "ui/MainIcon.h"
#include "voice/Voice.h"

#include <algorithm>

CalculatorWindow* TheCalculatorWindow = nullptr;

namespace {

using F = CalculatorWindow;

// The right-click menu: each item, its caption and what it runs.
struct MenuLayout {
    TMenuItem* CalculatorWindow::*Item;
    const char* Name;
    const char* Caption; // "-" is a separator
    void (CalculatorWindow::*Click)();
};

const MenuLayout MenuLayouts[] = {
    {&F::copyAction, "copyAction", "Copy", &F::copyFromMenu},
    {&F::pasteAction, "pasteAction", "Paste", &F::pasteFromMenu},
    {&F::clipboardSeparator, "clipboardSeparator", "-", nullptr},
    {&F::helpAction, "helpAction", "Help", &F::showHelp},
    {&F::aboutAction, "aboutAction", "About", &F::showAbout},
    {&F::windowsSeparator, "windowsSeparator", "-", nullptr},
    {&F::voiceOnAction, "voiceOnAction", "MakeNoise", &F::turnVoiceOn},
    {&F::voiceOffAction, "voiceOffAction", "Be Silent", &F::turnVoiceOff},
    {&F::voiceSeparator, "voiceSeparator", "-", nullptr},
};

// An engine failure's whole message: its what() would end at a NUL of a refused paste.
std::string EngineFailureMessage(const std::exception& error) {
    const auto* failure = dynamic_cast<const Exception*>(&error);
    return failure ? failure->Message : std::string(error.what());
}

} // namespace

CalculatorWindow::CalculatorWindow(TComponent* owner) : TForm(owner) {
    ApplyWindowSettings(*this, MainWindow);
    setWindowIcon(MainIcon());
    CreateControls();
    CreatePopupMenu();
    SetPopupMenu(contextMenu);
    DescribeMainWindow(*this, *displayStrip, *keypadPanel, keys);
    // Created last, so destroyed first. The position is set before the menu: setting the
    // menu inserts the items, and a later position change would insert them again.
    windowMenuMirror = new TTormelSystemMenu(this);
    windowMenuMirror->Name = "windowMenuMirror";
    windowMenuMirror->SetPosition(0);
    // References between components are resolved once the whole window exists.
    windowMenuMirror->SetPopupMenu(contextMenu);
    SetEngineHost(this);
    if (Application) Application->FailureMessage = EngineFailureMessage;
}

CalculatorWindow::~CalculatorWindow() {
    closeDown();
    SetEngineHost(nullptr);
    if (TheCalculatorWindow == this) TheCalculatorWindow = nullptr;
}

void CalculatorWindow::CreateControls() {
    keypadPanel = new TShape(this);
    keypadPanel->Name = "keypadPanel";
    keypadPanel->SetBounds(0, 46, 293, 151);
    keypadPanel->BrushColor = clBtnHighlight;
    keypadPanel->PenColor = clBtnShadow;
    keypadPanel->PenStyle = TPenStyle::psClear;

    displayStrip = new TBevel(this);
    displayStrip->Name = "displayStrip";
    displayStrip->SetBounds(24, 4, 265, 37);

    for (const ButtonLayout& layout : ButtonLayouts) {
        auto* button = new TSpeedButton(this);
        button->Name = "key" + std::to_string(keys.size() + 1);
        button->SetBounds(layout.Left, layout.Top, layout.Width, layout.Height);
        button->SetCaption(layout.Caption);
        button->SetFont(ButtonFont(layout.Look));
        button->OnClick = [this, runs = layout.Runs] { RunKey(runs); };
        keys.push_back(button);
    }
}

void CalculatorWindow::CreatePopupMenu() {
    contextMenu = new TPopupMenu(this);
    contextMenu->Name = "contextMenu";
    for (const MenuLayout& layout : MenuLayouts) {
        auto* item = new TMenuItem(this);
        item->Name = layout.Name;
        item->Caption = layout.Caption;
        if (layout.Click) item->OnClick = [this, click = layout.Click] { (this->*click)(); };
        contextMenu->Items().Add(item);
        this->*layout.Item = item;
    }
}

void CalculatorWindow::startUp() {
    SoundEnabled = true;
    ShowVoiceSwitches(*voiceOnAction, *voiceOffAction);
    RollInProgress = false;
    ResetEngine();
    Beeper(Clip::Greeting, 0);
}

void CalculatorWindow::closeDown() {
    if (SoundEnabled) PlayClosingSound();
}

void CalculatorWindow::paintDisplay(QPainter& painter) {
    PainterDeviceContext dc(painter, ColorToQColor(Color()));
    PaintDisplay(dc, DisplayText, ClientWidth(), ClientHeight());
}

void CalculatorWindow::keyDown(int& key, TShiftState) {
    if (key == VK_F1) showHelp();
}

void CalculatorWindow::keyTyped(char& key) {
    if (const int number = ButtonForKey(key)) RunKey(ButtonLayouts[number - 1].Runs);
}

void CalculatorWindow::wheelDown(bool&) {
    if (WheelRoll(*this, true)) KeypadRolled();
}

void CalculatorWindow::wheelUp(bool&) {
    if (WheelRoll(*this, false)) KeypadRolled();
}

void CalculatorWindow::RunKey(std::optional<Command> runs) {
    if (runs) {
        RunCommandAloud(*displayStrip, *runs);
    } else {
        RollKeypad(*this);
        KeypadRolled();
    }
}

void CalculatorWindow::KeypadRolled() {
    DescribeKeypadRoll(*this, *keyOfRow(RollButtonNumber()), *displayStrip);
}

void CalculatorWindow::copyFromMenu() {
    RunCommandAloud(*displayStrip, Command::CopyMenu);
}
void CalculatorWindow::pasteFromMenu() {
    RunCommandAloud(*displayStrip, Command::PasteMenu);
}
void CalculatorWindow::showHelp() {
    TheHelpWindow->Show();
    Beeper(Clip::Help, 0);
}

void CalculatorWindow::showAbout() {
    TheAboutWindow->Show();
    Beeper(Clip::Greeting, 0);
}
void CalculatorWindow::turnVoiceOn() {
    MakeNoise();
    ShowVoiceSwitches(*voiceOnAction, *voiceOffAction);
}
void CalculatorWindow::turnVoiceOff() {
    BeSilent();
    ShowVoiceSwitches(*voiceOnAction, *voiceOffAction);
}

void CalculatorWindow::Beeper(int clip, int wait) {
    if (wait != 0) AnnounceDisplayChange();
    ::Beeper(clip, wait);
}

void CalculatorWindow::SpeakDisplay() {
    AnnounceDisplayChange();
    ::SpeakDisplay(DisplayText);
}

// Qt paints only inside paint events: repaint all the display can cover now, erasing it
// first so that no character of a longer earlier text, nor its edge, stays behind.
void CalculatorWindow::RepaintNow() {
    const TextRect area = DisplayPaintedArea(ClientWidth(), ClientHeight());
    // Text below the strip lies under the keypad panel, which hides it: repainting only the
    // strip spares the keypad's buttons on every key.
    const int bottom = std::min(area.Bottom, keypadPanel->Top());
    repaint(area.Left, area.Top, area.Width(), bottom - area.Top);
}

void CalculatorWindow::RequestRepaint() {
    update();
}

void CalculatorWindow::SetStoreIndicator(bool on) {
    TSpeedButton* store = keyOfRow(ButtonNumberOf(Command::Store));
    store->SetFontColor(on ? clBtnHighlight : clBtnText);
    DescribeStoreIndicator(*store, *displayStrip, on);
}

bool CalculatorWindow::ClipboardHasText() {
    return Clipboard().HasText();
}

std::string CalculatorWindow::ClipboardText() {
    return Clipboard().AsText();
}

void CalculatorWindow::SetClipboardText(const std::string& text) {
    Clipboard().SetAsText(text);
}

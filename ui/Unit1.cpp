/*
 * Builds the calculator's form in code. It makes a display strip shape, a bevel, one speed button
 * per ButtonLayouts row and a popup menu from the MenuLayouts table, then registers itself as the
 * engine's host. Button clicks and typed keys both end in RunKey, which either runs a row's
 * command aloud against Bevel1 or rolls the keypad and describes the roll. The host methods turn
 * engine requests into clips, repaints, the Store button's colour and clipboard calls.
 */
#include "ui/Unit1.h"

#include "clips/Clips.h"
#include "components/SysMenu.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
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

TForm1* Form1 = nullptr;

namespace {

using F = TForm1;

// The right-click menu: each item, its caption and what it runs.
struct MenuLayout {
    // The TForm1 field that receives the created item, assigned through this pointer-to-member.
    TMenuItem* TForm1::*Item;
    const char* Name;
    const char* Caption; // "-" is a separator
    // Null for separators, which get no click handler.
    void (TForm1::*Click)();
};

// Items are added in this order, so the array order is the menu order.
const MenuLayout MenuLayouts[] = {
    {&F::Copy1, "Copy1", "Copy", &F::Copy1Click},
    {&F::Paste1, "Paste1", "Paste", &F::Paste1Click},
    {&F::N1, "N1", "-", nullptr},
    {&F::Help1, "Help1", "Help", &F::Help1Click},
    {&F::About1, "About1", "About", &F::About1Click},
    {&F::N2, "N2", "-", nullptr},
    {&F::MakeNoise1, "MakeNoise1", "MakeNoise", &F::MakeNoise1Click},
    {&F::BaSilent1, "BaSilent1", "Be Silent", &F::BaSilent1Click},
    {&F::N3, "N3", "-", nullptr},
};

// An engine failure's whole message: its what() would end at a NUL of a refused paste.
std::string EngineFailureMessage(const std::exception& error) {
    const auto* failure = dynamic_cast<const Exception*>(&error);
    return failure ? failure->Message : std::string(error.what());
}

} // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner) {
    ApplyWindowSettings(*this, MainWindow);
    setWindowIcon(MainIcon());
    CreateControls();
    CreatePopupMenu();
    SetPopupMenu(PopupMenu1);
    DescribeMainWindow(*this, *Bevel1, *Shape1, SpeedButtons);
    // Created last, so destroyed first. The position is set before the menu: setting the
    // menu inserts the items, and a later position change would insert them again.
    TormelSystemMenu1 = new TTormelSystemMenu(this);
    TormelSystemMenu1->Name = "TormelSystemMenu1";
    TormelSystemMenu1->SetPosition(0);
    // References between components are resolved once the whole window exists.
    TormelSystemMenu1->SetPopupMenu(PopupMenu1);
    // Undone in the destructor.
    SetEngineHost(this);
    // The failure message hook is installed only when an Application object exists.
    if (Application) Application->FailureMessage = EngineFailureMessage;
}

TForm1::~TForm1() {
    // The closing sound is asked for while this form is still the engine's host.
    FormDestroy();
    SetEngineHost(nullptr);
    // Clears the global only if it points at this form.
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::CreateControls() {
    Shape1 = new TShape(this);
    Shape1->Name = "Shape1";
    // Its top edge (46) is the lower limit of RepaintNow's repaint.
    Shape1->SetBounds(0, 46, 293, 151);
    Shape1->BrushColor = clBtnHighlight;
    Shape1->PenColor = clBtnShadow;
    Shape1->PenStyle = TPenStyle::psClear;

    Bevel1 = new TBevel(this);
    Bevel1->Name = "Bevel1";
    Bevel1->SetBounds(24, 4, 265, 37);

    for (const ButtonLayout& layout : ButtonLayouts) {
        auto* button = new TSpeedButton(this);
        // Names run from SpeedButton1 in layout order: size() is read before push_back, matching
        // SpeedButton(number)'s index number - 1.
        button->Name = "SpeedButton" + std::to_string(SpeedButtons.size() + 1);
        button->SetBounds(layout.Left, layout.Top, layout.Width, layout.Height);
        button->SetCaption(layout.Caption);
        button->SetFont(ButtonFont(layout.Look));
        // The row's optional command is copied into the handler; an empty one means roll.
        button->OnClick = [this, runs = layout.Runs] { RunKey(runs); };
        SpeedButtons.push_back(button);
    }
}

void TForm1::CreatePopupMenu() {
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->Name = "PopupMenu1";
    for (const MenuLayout& layout : MenuLayouts) {
        auto* item = new TMenuItem(this);
        item->Name = layout.Name;
        item->Caption = layout.Caption;
        if (layout.Click) item->OnClick = [this, click = layout.Click] { (this->*click)(); };
        PopupMenu1->Items().Add(item);
        // Stores the item in its named field, so the first row sets Copy1.
        this->*layout.Item = item;
    }
}

void TForm1::FormCreate() {
    SoundEnabled = true;
    // Called after SoundEnabled is set, so the menu items show the current state.
    ShowVoiceSwitches(*MakeNoise1, *BaSilent1);
    RollInProgress = false;
    ResetEngine();
    // Wait 0 starts the greeting and returns at once.
    Beeper(Clip::Greeting, 0);
}

void TForm1::FormDestroy() {
    if (SoundEnabled) PlayClosingSound();
}

void TForm1::FormPaint(QPainter& painter) {
    PainterDeviceContext dc(painter, ColorToQColor(Color()));
    PaintDisplay(dc, DisplayText, ClientWidth(), ClientHeight());
}

void TForm1::FormKeyDown(int& key, TShiftState) {
    if (key == VK_F1) Help1Click();
}

void TForm1::FormKeyPress(char& key) {
    // ButtonForKey gives a number counted from 1, with 0 for none. For example, number 3 runs
    // ButtonLayouts[2], the same command as a click on SpeedButton3.
    if (const int number = ButtonForKey(key)) RunKey(ButtonLayouts[number - 1].Runs);
}

void TForm1::FormMouseWheelDown(bool&) {
    // The roll is described only when WheelRoll reports that it rolled.
    if (WheelRoll(*this, true)) KeypadRolled();
}

void TForm1::FormMouseWheelUp(bool&) {
    if (WheelRoll(*this, false)) KeypadRolled();
}

void TForm1::RunKey(std::optional<Command> runs) {
    if (runs) {
        RunCommandAloud(*Bevel1, *runs);
    } else {
        RollKeypad(*this);
        KeypadRolled();
    }
}

void TForm1::KeypadRolled() {
    // The roll key is found by its number, so the description follows the layout table.
    DescribeKeypadRoll(*this, *SpeedButton(RollButtonNumber()), *Bevel1);
}

void TForm1::Copy1Click() {
    RunCommandAloud(*Bevel1, Command::CopyMenu);
}
void TForm1::Paste1Click() {
    RunCommandAloud(*Bevel1, Command::PasteMenu);
}
void TForm1::Help1Click() {
    Form3->Show();
    Beeper(Clip::Help, 0);
}

void TForm1::About1Click() {
    Form2->Show();
    Beeper(Clip::Greeting, 0);
}
void TForm1::MakeNoise1Click() {
    MakeNoise();
    ShowVoiceSwitches(*MakeNoise1, *BaSilent1);
}
void TForm1::BaSilent1Click() {
    BeSilent();
    ShowVoiceSwitches(*MakeNoise1, *BaSilent1);
}

// The global-scope qualifier reaches the free function; an unqualified name would find this member
// and call itself.
void TForm1::Clear1Click() {
    ::Clear1Click();
}

void TForm1::Beeper(int clip, int wait) {
    // Only a waited clip is announced as a display change first.
    if (wait != 0) AnnounceDisplayChange();
    ::Beeper(clip, wait);
}

void TForm1::SpeakDisplay() {
    AnnounceDisplayChange();
    ::SpeakDisplay(DisplayText);
}

// Qt paints only inside paint events: repaint all the display can cover now, erasing it
// first so that no character of a longer earlier text, nor its edge, stays behind.
void TForm1::RepaintNow() {
    const TextRect area = DisplayPaintedArea(ClientWidth(), ClientHeight());
    // Text below the strip lies under the keypad panel, which hides it: repainting only the
    // strip spares the keypad's buttons on every key.
    const int bottom = std::min(area.Bottom, Shape1->Top());
    // For example, a painted area from top 4 to bottom 60 with Shape1's top at 46 gives a repaint
    // 42 pixels high.
    repaint(area.Left, area.Top, area.Width(), bottom - area.Top);
}

void TForm1::RequestRepaint() {
    // update only schedules a paint of the whole window, merged with other pending requests,
    // unlike RepaintNow's immediate repaint of the strip.
    update();
}

void TForm1::SetStoreIndicator(bool on) {
    // SpeedButton uses at(), so a number of 0 for a command no key runs would throw out_of_range.
    TSpeedButton* store = SpeedButton(ButtonNumberOf(Command::Store));
    store->SetFontColor(on ? clBtnHighlight : clBtnText);
    DescribeStoreIndicator(*store, *Bevel1, on);
}

// These three host methods pass straight through to the platform clipboard.
bool TForm1::ClipboardHasText() {
    return Clipboard().HasText();
}

std::string TForm1::ClipboardText() {
    return Clipboard().AsText();
}

void TForm1::SetClipboardText(const std::string& text) {
    Clipboard().SetAsText(text);
}

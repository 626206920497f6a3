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

// Each button's click runs the handler named after it.
const std::array<void (TForm1::*)(), ButtonCount> ButtonClicks = {
    &F::SpeedButton1Click,  &F::SpeedButton2Click,  &F::SpeedButton3Click,  &F::SpeedButton4Click,
    &F::SpeedButton5Click,  &F::SpeedButton6Click,  &F::SpeedButton7Click,  &F::SpeedButton8Click,
    &F::SpeedButton9Click,  &F::SpeedButton10Click, &F::SpeedButton11Click, &F::SpeedButton12Click,
    &F::SpeedButton13Click, &F::SpeedButton14Click, &F::SpeedButton15Click, &F::SpeedButton16Click,
    &F::SpeedButton17Click, &F::SpeedButton18Click, &F::SpeedButton19Click, &F::SpeedButton20Click,
    &F::SpeedButton21Click, &F::SpeedButton22Click, &F::SpeedButton23Click, &F::SpeedButton24Click,
    &F::SpeedButton25Click, &F::SpeedButton26Click, &F::SpeedButton27Click, &F::SpeedButton28Click,
    &F::SpeedButton29Click, &F::SpeedButton30Click,
};

// The right-click menu: each item, its caption and what it runs.
struct MenuLayout {
    TMenuItem* TForm1::*Item;
    const char* Name;
    const char* Caption; // "-" is a separator
    void (TForm1::*Click)();
};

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
    SetEngineHost(this);
    if (Application) Application->FailureMessage = EngineFailureMessage;
}

TForm1::~TForm1() {
    FormDestroy();
    SetEngineHost(nullptr);
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::CreateControls() {
    Shape1 = new TShape(this);
    Shape1->Name = "Shape1";
    Shape1->SetBounds(0, 46, 293, 151);
    Shape1->BrushColor = clBtnHighlight;
    Shape1->PenColor = clBtnShadow;
    Shape1->PenStyle = TPenStyle::psClear;

    Bevel1 = new TBevel(this);
    Bevel1->Name = "Bevel1";
    Bevel1->SetBounds(24, 4, 265, 37);

    for (int number = 1; number <= ButtonCount; ++number) {
        const ButtonLayout& layout = ButtonLayouts[number - 1];
        auto* button = new TSpeedButton(this);
        button->Name = "SpeedButton" + std::to_string(number);
        button->SetBounds(layout.Left, layout.Top, layout.Width, layout.Height);
        button->SetCaption(layout.Caption);
        button->SetFont(ButtonFont(layout.Look));
        button->OnClick = [this, click = ButtonClicks[number - 1]] { (this->*click)(); };
        SpeedButtons[number - 1] = button;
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
        this->*layout.Item = item;
    }
}

void TForm1::FormCreate() {
    SoundEnabled = true;
    ShowVoiceSwitches(*MakeNoise1, *BaSilent1);
    RollInProgress = false;
    ResetEngine();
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
    if (const int number = ButtonForKey(key)) (this->*ButtonClicks[number - 1])();
}

void TForm1::FormMouseWheelDown(bool&) {
    if (WheelRoll(*this, true)) KeypadRolled();
}

void TForm1::FormMouseWheelUp(bool&) {
    if (WheelRoll(*this, false)) KeypadRolled();
}

void TForm1::SpeedButton1Click() {
    RunKey(1);
}
void TForm1::SpeedButton2Click() {
    RunKey(2);
}
void TForm1::SpeedButton3Click() {
    RunKey(3);
}
void TForm1::SpeedButton4Click() {
    RunKey(4);
}
void TForm1::SpeedButton5Click() {
    RunKey(5);
}
void TForm1::SpeedButton6Click() {
    RunKey(6);
}
void TForm1::SpeedButton7Click() {
    RunKey(7);
}
void TForm1::SpeedButton8Click() {
    RunKey(8);
}
void TForm1::SpeedButton9Click() {
    RunKey(9);
}
void TForm1::SpeedButton10Click() {
    RunKey(10);
}
void TForm1::SpeedButton11Click() {
    RunKey(11);
}
void TForm1::SpeedButton12Click() {
    RunKey(12);
}
void TForm1::SpeedButton13Click() {
    RunKey(13);
}
void TForm1::SpeedButton14Click() {
    RunKey(14);
}
void TForm1::SpeedButton15Click() {
    RunKey(15);
}
void TForm1::SpeedButton16Click() {
    RunKey(16);
}
void TForm1::SpeedButton17Click() {
    RunKey(17);
}
void TForm1::SpeedButton18Click() {
    RunKey(18);
}
void TForm1::SpeedButton19Click() {
    RunKey(19);
}
void TForm1::SpeedButton20Click() {
    RunKey(20);
}
void TForm1::SpeedButton21Click() {
    RunKey(21);
}
void TForm1::SpeedButton22Click() {
    RunKey(22);
}
void TForm1::SpeedButton23Click() {
    RunKey(23);
}
void TForm1::SpeedButton24Click() {
    RunKey(24);
}
void TForm1::SpeedButton25Click() {
    RunKey(25);
}
void TForm1::SpeedButton26Click() {
    RunKey(26);
}
void TForm1::SpeedButton27Click() {
    RunKey(27);
}
void TForm1::SpeedButton28Click() {
    RunKey(28);
}
void TForm1::SpeedButton29Click() {
    RunKey(29);
}
void TForm1::SpeedButton30Click() {
    RunKey(30);
}

void TForm1::RunKey(int number) {
    const ButtonLayout& layout = ButtonLayouts[number - 1];
    if (layout.Runs) {
        RunCommandAloud(*Bevel1, *layout.Runs);
    } else {
        RollKeypad(*this);
        KeypadRolled();
    }
}

void TForm1::KeypadRolled() {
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

void TForm1::Clear1Click() {
    ::Clear1Click();
}

void TForm1::Beeper(int clip, int wait) {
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
    repaint(area.Left, area.Top, area.Width(), bottom - area.Top);
}

void TForm1::RequestRepaint() {
    update();
}

void TForm1::SetStoreIndicator(bool on) {
    TSpeedButton* store = SpeedButton(ButtonNumberOf(Command::Store));
    store->SetFontColor(on ? clBtnHighlight : clBtnText);
    DescribeStoreIndicator(*store, *Bevel1, on);
}

bool TForm1::ClipboardHasText() {
    return Clipboard().HasText();
}

std::string TForm1::ClipboardText() {
    return Clipboard().AsText();
}

void TForm1::SetClipboardText(const std::string& text) {
    Clipboard().SetAsText(text);
}

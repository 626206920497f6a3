#include "ui/Unit1.h"

#include "components/SysMenu.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "engine/Clips.h"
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
#include "ui/KeypadRoll.h"
#include "ui/MainIcon.h"
#include "ui/MainLayout.h"
#include "voice/Voice.h"

#include <QApplication>
#include <QContextMenuEvent>

#include <algorithm>

TForm1* Form1 = nullptr;
bool RollInProgress = false;

namespace {

// An engine failure's whole message: its what() would end at a NUL of a refused paste.
std::string EngineFailureMessage(const std::exception& error) {
    const auto* failure = dynamic_cast<const Exception*>(&error);
    return failure ? failure->Message : std::string(error.what());
}

} // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner) {
    Name = "Form1";
    SetCaption(MainCaption);
    SetClientSize(MainClientWidth, MainClientHeight);
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons({.SystemMenu = true, .Minimize = true, .Maximize = false});
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetColor(clBtnFace);
    SetFont(TFont{"MS Sans Serif", -11, false, clWindowText});
    setWindowIcon(MainIcon());
    CreateControls();
    CreatePopupMenu();
    SetPopupMenu(PopupMenu1);
    DescribeMainWindow(*this);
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

    for (const ButtonLayout& layout : ButtonLayouts) {
        auto* button = new TSpeedButton(this);
        button->Name = "SpeedButton" + std::to_string(layout.Number);
        button->SetBounds(layout.Left, layout.Top, layout.Width, layout.Height);
        button->SetCaption(layout.Caption);
        button->SetFont(ButtonFont(layout.Look));
        button->OnClick = [this, click = layout.Click] { (this->*click)(); };
        SpeedButtons.at(layout.Number - 1) = button;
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
    ShowVoiceSwitches(*this);
    MemoryText = "0";
    RollInProgress = false;
    Clear1Click();
    Beeper(Clip::Greeting, 0);
}

void TForm1::FormDestroy() {
    if (SoundEnabled) PlayClosingSound();
}

void TForm1::FormPaint(QPainter& painter) {
    PainterDeviceContext dc(painter, ColorToQColor(Color()));
    PaintDisplay(dc, DisplayText, ClientWidth(), ClientHeight());
}

void TForm1::FormKeyDown(int& key, TShiftState shift) {
    if (key == VK_F1) Help1Click();
    // The keyboard's way to the right-click menu where the window manager keeps Alt+Space.
    const bool shiftOnly = shift.Shift && !shift.Alt && !shift.Ctrl;
    if (key == VK_APPS || (key == VK_F10 && shiftOnly)) {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                  mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(this, &request);
    }
}

void TForm1::FormKeyPress(char& key) {
    if (KeyHandler handler = HandlerForKey(key)) (this->*handler)();
}

void TForm1::FormMouseWheelDown(bool&) {
    WheelRoll(*this, true);
}

void TForm1::FormMouseWheelUp(bool&) {
    WheelRoll(*this, false);
}

void TForm1::SpeedButton1Click() {
    RunCommandAloud(*this, Command::Digit1);
}
void TForm1::SpeedButton2Click() {
    RunCommandAloud(*this, Command::Digit3);
}
void TForm1::SpeedButton3Click() {
    RunCommandAloud(*this, Command::Digit4);
}
void TForm1::SpeedButton4Click() {
    RunCommandAloud(*this, Command::CopyButton);
}
void TForm1::SpeedButton5Click() {
    RunCommandAloud(*this, Command::Digit5);
}
void TForm1::SpeedButton6Click() {
    RunCommandAloud(*this, Command::Digit6);
}
void TForm1::SpeedButton7Click() {
    RunCommandAloud(*this, Command::Digit7);
}
void TForm1::SpeedButton8Click() {
    RunCommandAloud(*this, Command::Digit8);
}
void TForm1::SpeedButton9Click() {
    RunCommandAloud(*this, Command::Digit9);
}
void TForm1::SpeedButton10Click() {
    RunCommandAloud(*this, Command::Digit0);
}
void TForm1::SpeedButton11Click() {
    RunCommandAloud(*this, Command::SignChange);
}
void TForm1::SpeedButton12Click() {
    RunCommandAloud(*this, Command::Point);
}
void TForm1::SpeedButton13Click() {
    RunCommandAloud(*this, Command::Minus);
}
void TForm1::SpeedButton14Click() {
    RunCommandAloud(*this, Command::Times);
}
void TForm1::SpeedButton15Click() {
    RunCommandAloud(*this, Command::Divide);
}
void TForm1::SpeedButton16Click() {
    RunCommandAloud(*this, Command::Plus);
}
void TForm1::SpeedButton17Click() {
    RunCommandAloud(*this, Command::Clear);
}
void TForm1::SpeedButton18Click() {
    RunCommandAloud(*this, Command::ClearEntry);
}
void TForm1::SpeedButton19Click() {
    RunCommandAloud(*this, Command::Backspace);
}
void TForm1::SpeedButton20Click() {
    RunCommandAloud(*this, Command::Equals);
}
void TForm1::SpeedButton21Click() {
    RollKeypad(*this);
}
void TForm1::SpeedButton22Click() {
    RunCommandAloud(*this, Command::SquareRoot);
}
void TForm1::SpeedButton23Click() {
    RunCommandAloud(*this, Command::Power);
}
void TForm1::SpeedButton24Click() {
    RunCommandAloud(*this, Command::Percent);
}
void TForm1::SpeedButton25Click() {
    RunCommandAloud(*this, Command::Reciprocal);
}
void TForm1::SpeedButton26Click() {
    RunCommandAloud(*this, Command::Digit2);
}
void TForm1::SpeedButton27Click() {
    RunCommandAloud(*this, Command::PasteButton);
}
void TForm1::SpeedButton28Click() {
    RunCommandAloud(*this, Command::Store);
}
void TForm1::SpeedButton29Click() {
    RunCommandAloud(*this, Command::Recall);
}
void TForm1::SpeedButton30Click() {
    RunCommandAloud(*this, Command::MemoryClear);
}

void TForm1::Copy1Click() {
    RunCommandAloud(*this, Command::CopyMenu);
}
void TForm1::Paste1Click() {
    RunCommandAloud(*this, Command::PasteMenu);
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
    ShowVoiceSwitches(*this);
}
void TForm1::BaSilent1Click() {
    BeSilent();
    ShowVoiceSwitches(*this);
}

void TForm1::Clear1Click() {
    ::Clear1Click();
}

void TForm1::Beeper(int clip, int wait) {
    ::Beeper(clip, wait);
}

void TForm1::SpeakDisplay() {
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
    TSpeedButton* store = SpeedButton(28);
    store->SetFontColor(on ? clBtnHighlight : clBtnText);
    DescribeStoreIndicator(*this, on);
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

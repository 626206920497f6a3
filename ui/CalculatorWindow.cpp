#include "ui/CalculatorWindow.h"

#include "clips/Clips.h"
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

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>

#include <algorithm>

CalculatorWindow* TheCalculatorWindow = nullptr;

namespace {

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
    createMenuActions();
    DescribeMainWindow(*this, *displayStrip, *keypadPanel, keys);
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

void CalculatorWindow::createMenuActions() {
    copyAction =
        addMenuAction("Copy", [this] { RunCommandAloud(*displayStrip, Command::CopyMenu); });
    pasteAction =
        addMenuAction("Paste", [this] { RunCommandAloud(*displayStrip, Command::PasteMenu); });
    addMenuSeparator();
    helpAction = addMenuAction("Help", [this] { showHelp(); });
    aboutAction = addMenuAction("About", [this] { showAbout(); });
    addMenuSeparator();
    voiceOnAction = addMenuAction("MakeNoise", [this] {
        MakeNoise();
        markVoiceSwitch();
    });
    voiceOffAction = addMenuAction("Be Silent", [this] {
        BeSilent();
        markVoiceSwitch();
    });
    addMenuSeparator();
    voiceSwitches = new QActionGroup(this);
    for (QAction* voiceSwitch : {voiceOnAction, voiceOffAction}) {
        voiceSwitch->setCheckable(true);
        voiceSwitches->addAction(voiceSwitch);
    }
}

QAction* CalculatorWindow::addMenuAction(const char* text, std::function<void()> command) {
    auto* action = new QAction(QString::fromLatin1(text), this);
    RunWhenChosen(*action, *this, std::move(command));
    addAction(action);
    return action;
}

void CalculatorWindow::addMenuSeparator() {
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
}

void CalculatorWindow::markVoiceSwitch() {
    (SoundEnabled ? voiceOnAction : voiceOffAction)->setChecked(true);
}

void CalculatorWindow::popupContextMenu(const QPoint& at, bool fromKeyboard) {
    if (contextMenu) contextMenu->close();
    contextMenu =
        PopupActionMenu(actions(), at, QString::fromLatin1(ContextMenuName), fromKeyboard);
}

void CalculatorWindow::contextMenuEvent(QContextMenuEvent* event) {
    const bool fromMouse = event->reason() == QContextMenuEvent::Mouse;
    popupContextMenu(fromMouse ? event->globalPos() : mapToGlobal(QPoint(0, 0)), !fromMouse);
}

void CalculatorWindow::startUp() {
    SoundEnabled = true;
    markVoiceSwitch();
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

void CalculatorWindow::showHelp() {
    TheHelpWindow->Show();
    Beeper(Clip::Help, 0);
}

void CalculatorWindow::showAbout() {
    TheAboutWindow->Show();
    Beeper(Clip::Greeting, 0);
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

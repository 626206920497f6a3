/*
 * Builds the calculator window and sends every input into the engine. Mouse clicks on keypad
 * buttons, typed characters, wheel notches and menu choices are each wrapped in dispatch, and most
 * end in runKey, which either hands a command to the DisplayAnnouncer or rolls the keypad. The
 * window is also the engine's host: the engine calls back to play clips, read out or repaint the
 * display, restyle the Store key and reach the clipboard. Every repaint request passes through the
 * announcer first, so it knows the running command has shown the display. A waited clip or a
 * read-out then tells the screen reader before the sound starts.
 */
#include "ui/CalculatorWindow.h"

#include "clips/Clips.h"
#include "engine/Commands.h"
#include "platform/clipboard/Clipboard.h"
#include "render/DisplayPainting.h"
#include "runtime/Dispatch.h"
#include "runtime/Waits.h"
#include "ui/AccessibleNames.h"
#include "ui/KeyMap.h"
#include "ui/MainIcon.h"
#include "ui/SunkenFrame.h"
#include "voice/Voice.h"
#include "widgets/Colors.h"
#include "widgets/KeypadButton.h"
#include "widgets/Menus.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

// One wheel notch; finer wheels and touchpads send parts of it.
constexpr int WheelNotch = 120;

// The numpad's decimal key types a comma in most European layouts (KP_Separator); on the
// keypad it is the calculator's point whatever the layout says.
bool isKeypadDecimal(const QKeyEvent& event) {
    // The Keypad modifier is required, so a comma or period on the main rows keeps whatever text
    // the layout gives it.
    const int key = event.key();
    return (event.modifiers() & Qt::KeypadModifier) &&
           (key == Qt::Key_Comma || key == Qt::Key_Period);
}

// The 8-bit character a key event types, if any. With Alt held some platforms send no
// text, so letters and digits come from the key code.
char typedCharacter(const QKeyEvent& event) {
    // This check comes before the event's text, so a numpad key whose text is ',' still types '.'.
    if (isKeypadDecimal(event)) return '.';
    const QString text = event.text();
    // Only the first character counts, and one above 255 gives 0, which callers treat as nothing
    // typed; for example, text "€" (U+20AC) types nothing.
    if (!text.isEmpty())
        return text.at(0).unicode() < 256 ? static_cast<char>(text.at(0).unicode()) : 0;
    const int key = event.key();
    // Without Alt, an empty text (arrows, F-keys) types nothing. With Alt, Alt+Shift+K gives 'K'
    // and Alt+7 gives '7'.
    if (event.modifiers() & Qt::AltModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            const bool upper = event.modifiers() & Qt::ShiftModifier;
            return static_cast<char>((upper ? 'A' : 'a') + (key - Qt::Key_A));
        }
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<char>('0' + (key - Qt::Key_0));
    }
    return 0;
}

// Only A to Z are folded, so Shift+S and s look for the same caption letter.
char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Black letters with a white edge, as engraved in the face; on a face too dark for black, white
// letters with a black edge.
DisplayInk displayInkOn(const QColor& face) {
    const QColor letters = readableOn(DisplayInk().text, {face});
    return {letters, farthestExtreme(letters)};
}

} // namespace

// A waited clip holds the command that waits for it, not the window.
CalculatorWindow::CalculatorWindow(SoundService& sound)
    : voiceOutput(sound,
                  [](const auto& work, const auto& interrupt) { waitServing(work, interrupt); }) {
    // describeMainWindow runs last because it needs the display strip, the keypad panel and the
    // filled keys list. startUp goes through dispatch like every input handler here.
    applyWindowSettings(*this, MainWindow);
    setWindowIcon(mainIcon());
    createControls();
    createMenuActions();
    describeMainWindow(*this, engine, *displayStrip, *keypadPanel, keys);
    dispatch([this] { startUp(); });
}

CalculatorWindow::~CalculatorWindow() {
    // The voice is cut off only while it is on. Members are destroyed in reverse order, so
    // voiceOutput outlives the engine, the announcer and the roll.
    if (voiceOutput.isOn()) voiceOutput.cutOff();
}

void CalculatorWindow::createControls() {
    // A plain field of the highlight colour behind the keys.
    keypadPanel = new QWidget(this);
    keypadPanel->setObjectName(QStringLiteral("keypadPanel"));
    // The panel's top at 46 lies below the strip, which ends at 4 + 37 = 41. repaintNow uses this
    // top as the lowest line it repaints.
    keypadPanel->setGeometry(0, 46, 293, 151);
    keypadPanel->setAutoFillBackground(true);
    QPalette panelColours = keypadPanel->palette();
    panelColours.setColor(QPalette::Window, toQColor(QPalette::Light));
    keypadPanel->setPalette(panelColours);

    displayStrip = new SunkenFrame(this);
    displayStrip->setObjectName(QStringLiteral("displayStrip"));
    // The strip spans x 24 to 289. Left of it, the roll row's button sits at x 4 with width 17.
    displayStrip->setGeometry(24, 4, 265, 37);

    // Keys are created in ButtonLayouts order, so keys[i] is row i + 1. keyOfRow, keyTyped and
    // showMemoryInUse all rely on that numbering.
    for (const ButtonLayout& layout : ButtonLayouts) {
        auto* key = new KeypadButton(this);
        // keys.size() + 1 is the row number before the push; the first row is named "key1".
        key->setObjectName(QStringLiteral("key%1").arg(keys.size() + 1));
        key->setGeometry(layout.left, layout.top, layout.width, layout.height);
        key->setCaption(layout.caption);
        const LayoutFont font = buttonFont(layout.look);
        key->setFont(font.toQFont());
        key->setCaptionColor(toQColor(font.color));
        // The row's command, or none for the roll row, is copied into the slot, so each click runs
        // its own row through runKey.
        connect(key, &QAbstractButton::clicked, this,
                [this, runs = layout.runs] { dispatch([&] { runKey(runs); }); });
        keys.push_back(key);
    }
}

void CalculatorWindow::createMenuActions() {
    // Copy and Paste run through the announcer like keypad commands, so a pasted number is spoken.
    copyAction = addMenuAction(
        "Copy", [this] { announcer.runAndAnnounce(*displayStrip, Command::CopyMenu); });
    pasteAction = addMenuAction(
        "Paste", [this] { announcer.runAndAnnounce(*displayStrip, Command::PasteMenu); });
    addAction(newSeparator(this));
    helpAction = addMenuAction("Help", [this] { showHelp(); });
    aboutAction = addMenuAction("About", [this] { showAbout(); });
    addAction(newSeparator(this));
    // The check mark follows the state the voice reports after the switch, not the item that was
    // chosen.
    voiceOnAction = addMenuAction("MakeNoise", [this] {
        voiceOutput.switchOn();
        markVoiceSwitch();
    });
    voiceOffAction = addMenuAction("Be Silent", [this] {
        voiceOutput.switchOff();
        markVoiceSwitch();
    });
    addAction(newSeparator(this));
    // A QActionGroup is exclusive by default, so checking one switch unchecks the other.
    voiceSwitches = new QActionGroup(this);
    for (QAction* voiceSwitch : {voiceOnAction, voiceOffAction}) {
        voiceSwitch->setCheckable(true);
        voiceSwitches->addAction(voiceSwitch);
    }
}

// The action joins the window's own actions list, which popupContextMenu passes as the menu's
// items in the order they were added.
QAction* CalculatorWindow::addMenuAction(const char* text, std::function<void()> command) {
    auto* action = new QAction(QString::fromLatin1(text), this);
    runWhenChosen(*action, *this, std::move(command));
    addAction(action);
    return action;
}

void CalculatorWindow::markVoiceSwitch() {
    (voiceOutput.isOn() ? voiceOnAction : voiceOffAction)->setChecked(true);
}

void CalculatorWindow::popupContextMenu(const QPoint& at, bool fromKeyboard) {
    // A menu still open is closed before the next opens. The QPointer turns null once a menu is
    // deleted, so a closed one is not touched.
    if (contextMenu) contextMenu->close();
    contextMenu =
        popupActionMenu(actions(), at, QString::fromLatin1(ContextMenuName), fromKeyboard);
}

void CalculatorWindow::contextMenuEvent(QContextMenuEvent* event) {
    // A mouse request opens the menu at the cursor's screen position. A keyboard request opens it
    // at the window's top-left corner with its first item selected.
    const bool fromMouse = event->reason() == QContextMenuEvent::Mouse;
    dispatch([&] {
        popupContextMenu(fromMouse ? event->globalPos() : mapToGlobal(QPoint(0, 0)), !fromMouse);
    });
}

void CalculatorWindow::startUp() {
    markVoiceSwitch();
    // The voice switch is marked, then the engine is reset, then the greeting plays without
    // waiting.
    engine.reset();
    play(Clip::Greeting, Wait::None);
}

void CalculatorWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The window's face colour serves both as the painter's background and as the base for
    // choosing the display's ink.
    dispatchPainting(*this, [&] {
        const QColor face = palette().color(QPalette::Window);
        painter.setBackground(face);
        paintDisplay(painter, engine.displayText(), width(), height(), displayInkOn(face));
    });
}

KeypadButton* CalculatorWindow::keyForCaptionLetter(char character) const {
    if (character == 0) return nullptr;
    // Hidden or disabled keys do not take their letters, so such a character falls through to the
    // key map.
    for (KeypadButton* key : keys)
        if (key->isVisible() && key->isEnabled() && key->captionLetter() == lowerCase(character))
            return key;
    return nullptr;
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool alt = modifiers & Qt::AltModifier;
    // F1 does not return here. Its text is empty and its key code is neither a letter nor a digit,
    // so typedCharacter gives 0 and the handler stops below.
    if (event->key() == Qt::Key_F1) dispatch([this] { showHelp(); });
    // The keyboard's way to the right-click menu, where the window manager keeps Alt+Space.
    const bool shiftOnly =
        (modifiers & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)) ==
        Qt::ShiftModifier;
    // The Menu key, or Shift+F10 with no Ctrl or Alt, sends a keyboard context-menu event to the
    // window itself, so contextMenuEvent handles it. Ctrl+Shift+F10 does not open the menu.
    if (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && shiftOnly)) {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                  mapToGlobal(QPoint(0, 0)));
        QCoreApplication::sendEvent(this, &request);
    }

    const char character = typedCharacter(*event);
    if (character == 0) return;
    if (KeypadButton* key = keyForCaptionLetter(character)) {
        // A click from the keyboard runs through the button's clicked connection, exactly as a
        // mouse click does.
        dispatch([key] { key->click(); });
        return;
    }
    // A character typed with Alt is meant for a caption letter only.
    if (alt) return;
    // A character with no caption letter, such as '+', goes to the key map.
    dispatch([&] { keyTyped(character); });
}

void CalculatorWindow::keyTyped(char key) {
    // buttonForKey gives a 1-based row or 0 for nothing. For example, '\r' gives row 20, which
    // runs Equals, and '\x1b' gives row 21, which runs no command and so rolls the keypad.
    if (const int number = buttonForKey(key)) runKey(ButtonLayouts[number - 1].runs);
}

void CalculatorWindow::wheelEvent(QWheelEvent* event) {
    // The wheel event is accepted so that it does not pass on to a parent.
    event->accept();
    // Only vertical rotation counts, and any remainder carries over to later events. For example,
    // three touchpad events of 50 add up to 150: that makes one notch away from the user (a roll
    // up) and leaves 30.
    wheelRotation += event->angleDelta().y();
    while (wheelRotation >= WheelNotch || wheelRotation <= -WheelNotch) {
        const bool towardUser = wheelRotation < 0;
        wheelRotation += towardUser ? WheelNotch : -WheelNotch;
        dispatch([&] { wheelTurned(towardUser); });
    }
}

void CalculatorWindow::wheelTurned(bool towardUser) {
    play(Clip::KeypadRoll, Wait::None);
    roll.roll(towardUser);
    keypadRolled();
}

void CalculatorWindow::runKey(std::optional<Command> runs) {
    if (runs) {
        announcer.runAndAnnounce(*displayStrip, *runs);
    } else {
        // The row without a command is the roll button; toggle picks the direction from the
        // window's height.
        play(Clip::KeypadRoll, Wait::None);
        roll.toggle();
        keypadRolled();
    }
}

void CalculatorWindow::keypadRolled() {
    // rollButtonNumber finds the command-less row (21), and keyOfRow turns it into its button.
    describeKeypadRoll(*this, *keyOfRow(rollButtonNumber()), *displayStrip);
}

void CalculatorWindow::showHelp() {
    // The signal leaves showing the help to the window's owner; the help clip plays without
    // waiting.
    emit helpWanted();
    play(Clip::Help, Wait::None);
}

void CalculatorWindow::showAbout() {
    emit aboutWanted();
    play(Clip::Greeting, Wait::None);
}

void CalculatorWindow::play(int clip, Wait wait) {
    // Only a clip the command waits for flushes the announcement first. A clip played with
    // Wait::None leaves the announcement to the end of the command.
    if (wait == Wait::UntilEnd) announcer.announceDisplayChange();
    voiceOutput.play(clip, wait);
}

void CalculatorWindow::readOutDisplay() {
    announcer.announceDisplayChange();
    // The screen reader is told before the voice reads the same text aloud.
    voiceOutput.readOut(engine.displayText());
}

// Qt paints only inside paint events: repaint all the display can cover now, erasing it
// first so that no character of a longer earlier text, nor its edge, stays behind.
void CalculatorWindow::repaintNow() {
    // For example, if the painted area runs from y 4 with height 56, its bottom becomes min(60,
    // 46) = 46 and the repaint covers 42 rows.
    announcer.noteDisplayShown();
    const QRect area = displayPaintedArea(width(), height());
    // Text below the strip lies under the keypad panel, which hides it: repainting only the
    // strip spares the keypad's buttons on every key.
    const int bottom = std::min(area.top() + area.height(), keypadPanel->y());
    repaint(area.left(), area.top(), area.width(), bottom - area.top());
}

void CalculatorWindow::requestRepaint() {
    // update only schedules the paint, but the display counts as shown for the announcer at once.
    announcer.noteDisplayShown();
    update();
}

void CalculatorWindow::showMemoryInUse(bool on) {
    // Store is row 28, so keyOfRow finds its button.
    const int number = buttonNumberOf(Command::Store);
    KeypadButton* store = keyOfRow(number);
    // With the memory empty, the Store key goes back to its row's own look rather than a stored
    // copy.
    const LayoutFont look = on ? MemoryInUseFont : buttonFont(ButtonLayouts[number - 1].look);
    store->setFont(look.toQFont());
    store->setCaptionColor(toQColor(look.color));
    describeMemoryInUse(*store, *displayStrip, on);
}

bool CalculatorWindow::clipboardHasText() {
    // The clipboard calls pass straight through; text read from it comes in as Latin-1.
    return clipboardHoldsText();
}

std::string CalculatorWindow::clipboardText() {
    return clipboardLatin1Text();
}

void CalculatorWindow::setClipboardText(const std::string& text) {
    putOnClipboard(text);
}

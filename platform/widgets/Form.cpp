/*
 * Turns Qt window events into the form's overridable handlers. The constructor sets the window
 * flags and starts loading; AfterConstruction must follow to end loading and run DoCreate. A key
 * press goes first to DoKeyDown by key code and may open the context menu. It then clicks the
 * graphic control with a matching caption letter, or else reaches DoKeyPress. Wheel movement is
 * gathered into whole notches, and every handler call runs inside Dispatch.
 */
#include "platform/widgets/Form.h"

#include "platform/widgets/Centring.h"
#include "platform/widgets/Dispatch.h"
#include "platform/widgets/GraphicControl.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

// One wheel notch; finer wheels and touchpads send parts of it.
constexpr int WheelDelta = 120;

// The 8-bit character a key event types, if any. With Alt held some platforms send no
// text, so letters and digits come from the key code.
char TypedCharacter(const QKeyEvent* event) {
    const QString text = event->text();
    if (!text.isEmpty())
        return text.at(0).unicode() < 256 ? static_cast<char>(text.at(0).unicode()) : 0;
    const int key = event->key();
    if (event->modifiers() & Qt::AltModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            // Alt+Shift+K gives 'K', Alt+K gives 'k'.
            const bool upper = event->modifiers() & Qt::ShiftModifier;
            return static_cast<char>((upper ? 'A' : 'a') + (key - Qt::Key_A));
        }
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<char>('0' + (key - Qt::Key_0));
    }
    return 0;
}

int VirtualKey(int qtKey) {
    // F1 to F24 map onto consecutive codes from VK_F1: F10 gives 112 + 9 = 121.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return VK_F1 + (qtKey - Qt::Key_F1);
    if (qtKey == Qt::Key_Escape) return VK_ESCAPE;
    if (qtKey == Qt::Key_Menu) return VK_APPS;
    // Qt's codes for digits and capital letters equal their ASCII values, so they pass through
    // unchanged; any other key gives 0 and skips DoKeyDown.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey;
    return 0;
}

char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

TForm::TForm(TComponent* owner) : QWidget(nullptr), TComponent(owner) {
    // The window is no Tab stop of its own: keys go to its focused control, and to the
    // window itself while none has the focus, as in the main window, whose controls never
    // take it.
    setFocusPolicy(Qt::NoFocus);
    // Each auto-repeated key then arrives as its own event instead of being merged with others.
    setAttribute(Qt::WA_KeyCompression, false);
    setAutoFillBackground(true);
    SetColor(clBtnFace);
    UpdateWindowFlags();
    // Loading stays on until AfterConstruction, so the controls that subclass constructors create
    // are built while it is set.
    BeginLoading();
}

void TForm::AfterConstruction() {
    EndLoading();
    // DoCreate runs after every component's Loaded, and a failure in it goes to the failure
    // handler instead of leaving this call.
    Dispatch([this] { DoCreate(); });
}

void TForm::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromLatin1(caption.c_str()));
}

std::string TForm::Caption() const {
    return windowTitle().toLatin1().toStdString();
}

void TForm::SetClientSize(int width, int height) {
    setFixedSize(width, height);
}

void TForm::SetClientHeight(int height) {
    // The position is read before resizing and restored after it, so the top-left corner stays
    // where it was.
    const QPoint topLeft = pos();
    setFixedSize(width(), height);
    move(topLeft);
}

void TForm::SetBorderStyle(TBorderStyle style) {
    BorderStyle = style;
    UpdateWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    BorderIcons = icons;
    UpdateWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style) {
    FormStyle = style;
    UpdateWindowFlags();
}

void TForm::SetColor(TColor color) {
    FormColor = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorToQColor(color));
    setPalette(palette);
}

void TForm::SetFont(const TFont& font) {
    FormFont = font;
    setFont(font.ToQFont());
}

void TForm::UpdateWindowFlags() {
    Qt::WindowFlags flags = BorderStyle == TBorderStyle::bsToolWindow ? Qt::Tool : Qt::Window;
    // With the customize hint, the window shows only the buttons these flags ask for; minimize and
    // maximize come only with bsSingle.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (BorderIcons.SystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (BorderStyle == TBorderStyle::bsSingle && BorderIcons.Minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (BorderStyle == TBorderStyle::bsSingle && BorderIcons.Maximize)
        flags |= Qt::WindowMaximizeButtonHint;
    if (FormStyle == TFormStyle::fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    // setWindowFlags hides a visible widget, so a window that was showing is shown again.
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible) show();
}

void TForm::Show() {
    show();
    // Brought to the front and given activation, so a window that was already open comes forward.
    raise();
    activateWindow();
}

void TForm::DoKeyDown(int&, TShiftState) {}

void TForm::DoKeyPress(char&) {}

void TForm::DoMouseWheelDown(bool&) {}

void TForm::DoMouseWheelUp(bool&) {}

void TForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Dispatch([&] { DoPaint(painter); });
}

TGraphicControl* TForm::ControlForCaptionLetter(char key) const {
    if (key == 0) return nullptr;
    for (TComponent* component : Components()) {
        // Only graphic controls owned directly by the form are searched, in creation order; the
        // first match wins.
        auto* control = dynamic_cast<TGraphicControl*>(component);
        if (control && control->isVisible() && control->isEnabled() &&
            control->CaptionLetter() == LowerCase(key))
            return control;
    }
    return nullptr;
}

void TForm::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const TShiftState shift{bool(modifiers & Qt::ShiftModifier), bool(modifiers & Qt::AltModifier),
                            bool(modifiers & Qt::ControlModifier)};
    int key = VirtualKey(event->key());
    // key is passed by reference: if DoKeyDown sets it to 0, the Menu-key check below no longer
    // fires.
    if (key != 0) Dispatch([&] { DoKeyDown(key, shift); });
    // The keyboard's way to the right-click menu, where the window manager keeps Alt+Space.
    const bool shiftOnly = shift.Shift && !shift.Alt && !shift.Ctrl;
    // The Menu key, or Shift+F10 with no other modifier, sends a keyboard context-menu request at
    // the window's top-left corner.
    if (key == VK_APPS || (key == VK_F10 && shiftOnly)) {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                  mapToGlobal(QPoint(0, 0)));
        QCoreApplication::sendEvent(this, &request);
    }

    char character = TypedCharacter(event);
    if (character == 0) return;
    // A caption-letter match uses up the key, and DoKeyPress never sees it.
    if (TGraphicControl* control = ControlForCaptionLetter(character)) {
        Dispatch([control] { control->Click(); });
        return;
    }
    // A character typed with Alt is meant for a caption letter only.
    if (shift.Alt) return;
    Dispatch([&] { DoKeyPress(character); });
}

void TForm::showEvent(QShowEvent* event) {
    // Centred only on the first show; later shows keep the place the window was moved to.
    if (!ShownBefore && Position == TPosition::poScreenCenter) CentreOnScreen(*this);
    ShownBefore = true;
    QWidget::showEvent(event);
}

void TForm::wheelEvent(QWheelEvent* event) {
    event->accept();
    // Deltas add up across events: two events of 60 make one call, and a delta of -250 gives two
    // DoMouseWheelDown calls and leaves -10 for the next event.
    WheelRotation += event->angleDelta().y();
    while (WheelRotation >= WheelDelta || WheelRotation <= -WheelDelta) {
        // A negative delta, the wheel turned toward the user, counts as scrolling down.
        const bool towardUser = WheelRotation < 0;
        WheelRotation += towardUser ? WheelDelta : -WheelDelta;
        bool handled = false;
        Dispatch([&] {
            if (towardUser)
                DoMouseWheelDown(handled);
            else
                DoMouseWheelUp(handled);
        });
    }
}

/*
 * Implements TSpeedButton, drawn as the style's push-button bevel with a mnemonic caption, and
 * tracks the left mouse button itself. Pressed records that a left press began on the button. Down
 * is what is drawn and follows whether the pointer is still inside while dragging. A release over
 * the button repaints it raised, then hands Click, which calls OnClick, to Dispatch.
 */
#include "platform/widgets/SpeedButton.h"

#include "platform/widgets/Dispatch.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

void TSpeedButton::SetCaption(const std::string& caption) {
    ButtonCaption = caption;
    update();
}

// Example: "&&Save &As" gives 'a'; "Save&" gives 0 because nothing follows the '&'.
char CaptionLetterOf(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        const char next = caption[i + 1];
        if (next != '&')
            return next >= 'A' && next <= 'Z' ? static_cast<char>(next - 'A' + 'a') : next;
        ++i;
    }
    return 0;
}

char TSpeedButton::CaptionLetter() const {
    return CaptionLetterOf(ButtonCaption);
}

void TSpeedButton::SetFont(const TFont& font) {
    ButtonFont = font;
    setFont(font.ToQFont());
    update();
}

// Changes only the caption colour; the Qt font stays as it was.
void TSpeedButton::SetFontColor(TColor color) {
    ButtonFont.Color = color;
    update();
}

void TSpeedButton::Click() {
    if (OnClick) OnClick();
}

void TSpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= Down ? QStyle::State_Sunken : QStyle::State_Raised;
    option.state &= ~QStyle::State_HasFocus;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    painter.setFont(font());
    painter.setPen(isEnabled() ? ColorToQColor(ButtonFont.Color)
                               : palette().color(QPalette::Disabled, QPalette::ButtonText));
    // A pressed button's caption moves down and right with its face.
    const QRect face = Down ? rect().translated(1, 1) : rect();
    painter.drawText(face, Qt::AlignCenter | Qt::TextShowMnemonic,
                     QString::fromLatin1(ButtonCaption.c_str()));
}

void TSpeedButton::mousePressEvent(QMouseEvent* event) {
    // Other buttons are ignored so that the parent can take them.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    Pressed = Down = true;
    update();
}

void TSpeedButton::mouseMoveEvent(QMouseEvent* event) {
    // Moves count only after a left press began here.
    if (!Pressed) return;
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != Down) {
        Down = inside;
        update();
    }
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
    // A release without a press that began here is passed on.
    if (event->button() != Qt::LeftButton || !Pressed) {
        event->ignore();
        return;
    }
    const bool clicked = rect().contains(event->position().toPoint());
    Pressed = Down = false;
    // Show the button up again before the command runs: a command may hold the window.
    repaint();
    // Dragging out and releasing outside clicks nothing.
    if (clicked) Dispatch([this] { Click(); });
}

#include "platform/widgets/KeypadButton.h"

#include <QPainter>
#include <QStyleOptionButton>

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

KeypadButton::KeypadButton(QWidget* window) : QAbstractButton(window) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void KeypadButton::setCaption(const std::string& caption) {
    Caption = caption;
    update();
}

void KeypadButton::setCaptionColor(const QColor& color) {
    CaptionColor = color;
    update();
}

void KeypadButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    option.state &= ~QStyle::State_HasFocus;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    painter.setFont(font());
    painter.setPen(isEnabled() ? CaptionColor
                               : palette().color(QPalette::Disabled, QPalette::ButtonText));
    // A pressed key's caption moves down and right with its face.
    const QRect face = isDown() ? rect().translated(1, 1) : rect();
    painter.drawText(face, Qt::AlignCenter | Qt::TextShowMnemonic,
                     QString::fromLatin1(Caption.c_str()));
}

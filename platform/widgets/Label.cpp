/*
 * Draws a TLabel as Latin-1 text, top-left aligned, on the window colour and in its font's colour.
 * Each setter that changes the text's extent calls FitText. With AutoSize on, FitText resizes the
 * control to the single-line advance and height, or, when wrapping, to the height of the text
 * wrapped at the current width.
 */
#include "platform/widgets/Label.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QString Text(const std::string& caption) {
    return QString::fromLatin1(caption.c_str());
}

} // namespace

void TLabel::SetCaption(const std::string& caption) {
    LabelCaption = caption;
    FitText();
    update();
}

void TLabel::SetFont(const TFont& font) {
    LabelFont = font;
    setFont(font.ToQFont());
    FitText();
    update();
}

void TLabel::SetAutoSize(bool on) {
    FitsText = on;
    FitText();
}

void TLabel::SetWordWrap(bool on) {
    Wraps = on;
    FitText();
    update();
}

int TLabel::TextFlags() const {
    return Qt::AlignLeft | Qt::AlignTop | (Wraps ? Qt::TextWordWrap : 0);
}

void TLabel::FitText() {
    if (!FitsText) return;
    const QFontMetrics metrics(font());
    if (Wraps) {
        // The maximum height leaves the current width as the only limit on the wrapped text.
        const QRect bounds = metrics.boundingRect(QRect(0, 0, width(), QWIDGETSIZE_MAX),
                                                  TextFlags(), Text(LabelCaption));
        resize(width(), bounds.height());
    } else {
        resize(metrics.horizontalAdvance(Text(LabelCaption)), metrics.height());
    }
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(ColorToQColor(LabelFont.Color));
    painter.drawText(rect(), TextFlags(), Text(LabelCaption));
}

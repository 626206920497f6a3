/*
 * Paints a focusless keypad key as the style's push-button bevel with a centred caption whose
 * colour is chosen for its background. The colour is worked out once and cached in DrawnColor. The
 * bevel is painted offscreen in its raised, hovered and pressed looks, the lightest and darkest
 * pixels under the caption are collected, and ReadableOn is given CaptionColor and those faces.
 * Changing the caption, its colour, the palette, style, font or size clears the cache, so the next
 * paint works it out again.
 */
#include "platform/widgets/KeypadButton.h"

#include "platform/widgets/Colors.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>

#include <vector>

namespace {

constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextShowMnemonic;

// The lightest and the darkest pixel of the image in the box.
void AddExtremes(const QImage& image, const QRect& box, std::vector<QColor>& faces) {
    if (box.isEmpty()) return;
    // Seeded from the box's first pixel, so a box of one colour gives that colour twice.
    QRgb lightest = image.pixel(box.topLeft());
    QRgb darkest = lightest;
    double most = RelativeLuminance(QColor(lightest));
    double least = most;
    QRgb previous = lightest;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A face is mostly runs of one colour.
            if (pixel == previous) continue;
            previous = pixel;
            const double luminance = RelativeLuminance(QColor(pixel));
            if (luminance > most) {
                most = luminance;
                lightest = pixel;
            }
            if (luminance < least) {
                least = luminance;
                darkest = pixel;
            }
        }
    faces.push_back(QColor(lightest));
    faces.push_back(QColor(darkest));
}

} // namespace

// '&&' is skipped as a literal ampersand and a trailing '&' is ignored; only A–Z are lowered.
// Example: "Sa&&ve &Now" skips the pair and returns 'n'.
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
    // The window system clears no background first; paintEvent draws the whole key itself.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void KeypadButton::setCaption(const std::string& caption) {
    Caption = caption;
    DrawnColor.reset();
    update();
}

void KeypadButton::setCaptionColor(const QColor& color) {
    CaptionColor = color;
    DrawnColor.reset();
    update();
}

// Used both for painting and for offscreen sampling, so the sampled bevel is the one shown.
QStyleOptionButton KeypadButton::bevelOption(bool down) const {
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
    option.state &= ~QStyle::State_HasFocus;
    return option;
}

QRect KeypadButton::captionBox(bool down) const {
    // A pressed key's caption moves down and right with its face.
    const QRect face = down ? rect().translated(1, 1) : rect();
    // Clipped to the key, so caption text past its edges is not measured. An empty box makes
    // drawnCaptionColor skip that look.
    return rect() &
           fontMetrics().boundingRect(face, CaptionFlags, QString::fromLatin1(Caption.c_str()));
}

// The faces under the caption are those the style paints, raised, under the pointer and
// pressed: a style may paint a face lighter or darker than the palette's button colour.
QColor KeypadButton::drawnCaptionColor() const {
    if (DrawnColor) return *DrawnColor;
    struct Look {
        bool Down, Hovered;
    };
    std::vector<QColor> faces;
    // Filled with the window colour first, so pixels the bevel leaves unpainted read as the form
    // behind it.
    QImage image(size(), QImage::Format_RGB32);
    // The pressed look measures the caption shifted by (1, 1), as paintEvent draws it.
    for (const Look look : {Look{false, false}, Look{false, true}, Look{true, false}}) {
        const QRect box = captionBox(look.Down);
        if (box.isEmpty()) continue;
        image.fill(palette().color(QPalette::Window));
        QStyleOptionButton option = bevelOption(look.Down);
        option.state.setFlag(QStyle::State_MouseOver, look.Hovered);
        QPainter painter(&image);
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
        // Painting is finished before the pixels are read back.
        painter.end();
        AddExtremes(image, box, faces);
    }
    // If every box was empty, faces is passed on empty.
    DrawnColor = ReadableOn(CaptionColor, faces);
    return *DrawnColor;
}

void KeypadButton::changeEvent(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::PaletteChange || type == QEvent::StyleChange || type == QEvent::FontChange)
        DrawnColor.reset();
    QAbstractButton::changeEvent(event);
}

void KeypadButton::resizeEvent(QResizeEvent* event) {
    // A new size changes both the bevel and the caption's box.
    DrawnColor.reset();
    QAbstractButton::resizeEvent(event);
}

void KeypadButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QStyleOptionButton option = bevelOption(isDown());
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    painter.setFont(font());
    // A disabled key uses the palette's disabled text colour and needs no sampling.
    painter.setPen(isEnabled() ? drawnCaptionColor()
                               : palette().color(QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(isDown() ? rect().translated(1, 1) : rect(), CaptionFlags,
                     QString::fromLatin1(Caption.c_str()));
}

/*
 * A keypad key paints its bevel with the style and its caption centred on it, both moved one pixel
 * down and right while pressed. The caption colour comes from drawnCaptionColor. It paints the
 * bevel three ways into an off-screen image, takes the lightest and darkest pixels under the
 * caption from each, and hands them to readableOn. The result is cached in drawnColor until the
 * caption, the asked colour, the palette, the style, the font or the size changes, and each of
 * those setters or events clears it.
 */
#include "widgets/KeypadButton.h"

#include "widgets/Colors.h"
#include "widgets/Mnemonic.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>

#include <iterator>
#include <vector>

namespace {

constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextShowMnemonic;

// The lightest and the darkest pixel of the image in the box.
void addExtremes(const QImage& image, const QRect& box, std::vector<QColor>& faces) {
    // An empty box adds no faces. If every box is empty, readableOn gets none and returns the
    // asked colour unchanged.
    if (box.isEmpty()) return;
    // Both extremes start at the first pixel, so a box of one colour gives that colour twice.
    QRgb lightest = image.pixel(box.topLeft());
    QRgb darkest = lightest;
    double most = relativeLuminance(QColor(lightest));
    double least = most;
    QRgb previous = lightest;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        // Reading rows as QRgb relies on the 32-bit Format_RGB32 image that drawnCaptionColor
        // makes; the box's bottom and right are inclusive.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb pixel = row[x];
            // A face is mostly runs of one colour.
            if (pixel == previous) continue;
            previous = pixel;
            const double luminance = relativeLuminance(QColor(pixel));
            if (luminance > most) {
                most = luminance;
                lightest = pixel;
            }
            if (luminance < least) {
                least = luminance;
                darkest = pixel;
            }
        }
    }
    // Two colours per box, so the three looks give readableOn up to six faces.
    faces.push_back(QColor(lightest));
    faces.push_back(QColor(darkest));
}

} // namespace

char captionLetterOf(const std::string& caption) {
    // A caption with no marked letter gives a null QChar, whose Latin-1 value is 0.
    return mnemonicCharacter(QString::fromLatin1(caption.data(), qsizetype(caption.size())))
        .toLatin1();
}

KeypadButton::KeypadButton(QWidget* window) : QAbstractButton(window) {
    // Without focus, every key press stays with the window, which runs keys by their caption
    // letter.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void KeypadButton::setCaption(const std::string& caption) {
    captionText = caption;
    drawnColor.reset();
    update();
}

void KeypadButton::setCaptionColor(const QColor& color) {
    // Clearing the cache makes the next paint work the colour out again; update() schedules that
    // paint.
    askedColor = color;
    drawnColor.reset();
    update();
}

QStyleOptionButton KeypadButton::bevelOption(bool down) const {
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= down ? QStyle::State_Sunken : QStyle::State_Raised;
    // initFrom copies the widget's focus state; clearing it keeps the style from drawing a focus
    // frame.
    option.state &= ~QStyle::State_HasFocus;
    return option;
}

QRect KeypadButton::captionBox() const {
    // The caption laid out as paintEvent lays it out, unpressed, clipped to the key so every pixel
    // read lies inside the image.
    return rect() & fontMetrics().boundingRect(rect(), CaptionFlags,
                                               QString::fromLatin1(captionText.c_str()));
}

// The faces under the caption are those the style paints, raised, under the pointer and
// pressed: a style may paint a face lighter or darker than the palette's button colour. The
// three are painted one below the other on one picture.
QColor KeypadButton::drawnCaptionColor() const {
    if (drawnColor) return *drawnColor;
    struct Look {
        bool down, hovered;
    };
    // The looks are raised, raised under the pointer, and pressed; a pressed key under the pointer
    // is not painted separately.
    constexpr Look Looks[] = {{false, false}, {false, true}, {true, false}};
    std::vector<QColor> faces;
    const QRect box = captionBox();
    if (!box.isEmpty()) {
        // One band of the key's height per look. The Window fill shows through wherever the style
        // leaves the bevel unpainted.
        QImage image(width(), height() * int(std::size(Looks)), QImage::Format_RGB32);
        image.fill(palette().color(QPalette::Window));
        QPainter painter(&image);
        for (const Look look : Looks) {
            QStyleOptionButton option = bevelOption(look.down);
            option.state.setFlag(QStyle::State_MouseOver, look.hovered);
            style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
            // Moves the painter down one band for the next look.
            painter.translate(0, height());
        }
        // The painter is ended before the pixels are read.
        painter.end();
        for (int i = 0; i < int(std::size(Looks)); ++i) {
            // A pressed key's caption moves down and right with its face.
            const QRect moved = Looks[i].down ? box.translated(1, 1) & rect() : box;
            // The box is moved into look i's band: with a key 30 high, the pressed look (i = 2) is
            // read in rows 60 to 89.
            addExtremes(image, moved.translated(0, i * height()), faces);
        }
    }
    drawnColor = readableOn(askedColor, faces);
    return *drawnColor;
}

void KeypadButton::changeEvent(QEvent* event) {
    const QEvent::Type type = event->type();
    // These events can change the painted face or the caption's box.
    if (type == QEvent::PaletteChange || type == QEvent::StyleChange || type == QEvent::FontChange)
        drawnColor.reset();
    QAbstractButton::changeEvent(event);
}

void KeypadButton::resizeEvent(QResizeEvent* event) {
    // A new size changes both the bevel and where the caption lies.
    drawnColor.reset();
    QAbstractButton::resizeEvent(event);
}

void KeypadButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QStyleOptionButton option = bevelOption(isDown());
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    painter.setFont(font());
    // A disabled key takes the palette's disabled text colour as it is, with no contrast check.
    painter.setPen(isEnabled() ? drawnCaptionColor()
                               : palette().color(QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(isDown() ? rect().translated(1, 1) : rect(), CaptionFlags,
                     QString::fromLatin1(captionText.c_str()));
}

#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QStyleOptionButton>

#include <optional>
#include <string>

// The lower-case letter that an "&" marks in a caption, or 0 when there is none.
char captionLetterOf(const std::string& caption);

// A key of a keypad: a raised button that never takes the focus, so that every key of the
// keyboard goes to its window. An "&" in its caption underlines the next letter, which the
// window runs the key by; "&&" shows one ampersand. The caption is the key's own, not the
// button's text: Qt would make the letter an Alt shortcut that clicks only after a pause.
// It shows itself up again before its click is told, since what the click runs may hold the
// window. Its caption is drawn in its colour, or where that does not read on the face the
// style paints, raised or pressed, in the same hue made readable (readableOn).
class KeypadButton : public QAbstractButton {
public:
    explicit KeypadButton(QWidget* window);

    void setCaption(const std::string& caption);
    const std::string& caption() const { return captionText; }
    // The lower-case caption letter, or 0 when the caption has none.
    char captionLetter() const { return captionLetterOf(captionText); }
    void setCaptionColor(const QColor& color);
    // The colour asked for, and the one the caption is drawn in.
    QColor captionColor() const { return askedColor; }
    QColor drawnCaptionColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QStyleOptionButton bevelOption(bool down) const;
    // Where the caption is drawn on the raised key.
    QRect captionBox() const;

    std::string captionText;
    QColor askedColor;
    // Worked out when first drawn after a change of what it depends on.
    mutable std::optional<QColor> drawnColor;
};

#pragma once

#include "platform/widgets/Font.h"
#include "platform/widgets/GraphicControl.h"

#include <functional>
#include <string>

// The lower-case letter that an "&" marks in a caption, or 0 when there is none.
char CaptionLetterOf(const std::string& caption);

// A raised button that never takes the focus. An "&" in its caption underlines the next
// letter, which then clicks the button from the keyboard; "&&" shows one ampersand.
class TSpeedButton : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return ButtonCaption; }
    // The lower-case caption letter, or 0 when the caption has none.
    char CaptionLetter() const override;

    void SetFont(const TFont& font);
    const TFont& Font() const { return ButtonFont; }
    // The caption's colour alone, as the memory indicator changes it.
    void SetFontColor(TColor color);

    std::function<void()> OnClick;
    void Click() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::string ButtonCaption;
    TFont ButtonFont;
    bool Pressed = false;
    bool Down = false;
};

#pragma once

#include "components/line.h"
#include "dialogs/WindowBuilding.h"
#include "platform/widgets/Font.h"

#include <QRect>

#include <array>
#include <variant>

class TButton;
class TImage;
class TLabel;

// The Help window as data: its settings and its controls, positions in client pixels.

// The window's controls and what its buttons do: all of the window the tables name. The
// window (HelpWindow) is made of them.
class HelpWindowControls {
public:
    TImage* calculatorPicture = nullptr;
    TLine* exitArrow = nullptr;
    TLine* rollArrow = nullptr;
    TLine* pasteArrow = nullptr;
    TLine* minimizeArrow = nullptr;
    TLine* keypadArrow = nullptr;
    TLine* displayArrow = nullptr;
    TLine* memoryArrow = nullptr;
    TLine* copyArrow = nullptr;
    TLine* rollArrowStem = nullptr;
    TLine* menuArrow = nullptr;
    TLine* pasteArrowStem = nullptr;
    TLabel* exitLabel = nullptr;
    TLabel* rollLabel = nullptr;
    TLabel* menuLabel = nullptr;
    TLabel* minimizeLabel = nullptr;
    TLabel* keypadLabel = nullptr;
    TLabel* displayLabel = nullptr;
    TLabel* displayMenuNote = nullptr;
    TLabel* copyLabel = nullptr;
    TLabel* pasteLabel = nullptr;
    TLabel* memoryLabel = nullptr;
    TLabel* rollWheelNote = nullptr;
    TLabel* introduction = nullptr;
    TButton* closeButton = nullptr;
    TButton* aboutButton = nullptr;

    virtual void closeHelp() = 0;
    virtual void showAbout() = 0;

protected:
    ~HelpWindowControls() = default;
};

extern const WindowSettings HelpWindowSettings;

struct HelpPictureLayout {
    TImage* HelpWindowControls::*Control;
    const char* Name;
    QRect Place;
    const char* Picture; // a resource
};

// The picture of the calculator, centred in its box.
extern const HelpPictureLayout HelpPicture;

struct HelpLineLayout {
    TLine* HelpWindowControls::*Control;
    const char* Name;
    QRect Place;
    TLineDirection Direction;
};

struct HelpLabelLayout {
    TLabel* HelpWindowControls::*Control;
    const char* Name;
    QRect Place;
    const char* Caption;
    TFont Font;
    // A fixed box that the caption wraps in, instead of a box fitted to the caption.
    bool Wrapped = false;
};

using HelpControlLayout = std::variant<HelpLineLayout, HelpLabelLayout>;

// The connector lines and the labels in creation order, after the picture: each is painted
// over those before it.
extern const std::array<HelpControlLayout, 23> HelpControls;

// In tab order.
extern const std::array<WindowButtonLayout<HelpWindowControls>, 2> HelpButtons;

#pragma once

#include "dialogs/WindowBuilding.h"
#include "widgets/Font.h"

#include <QRect>

#include <array>
#include <variant>

class ArrowLine;
class DialogButton;
class QLabel;

// The Help window as data: its settings and its controls, positions in client pixels.

// The window's controls and what its buttons do: all of the window the tables name. The
// window (HelpWindow) is made of them.
class HelpWindowControls {
public:
    QLabel* calculatorPicture = nullptr;
    ArrowLine* exitArrow = nullptr;
    ArrowLine* rollArrow = nullptr;
    ArrowLine* pasteArrow = nullptr;
    ArrowLine* minimizeArrow = nullptr;
    ArrowLine* keypadArrow = nullptr;
    ArrowLine* displayArrow = nullptr;
    ArrowLine* memoryArrow = nullptr;
    ArrowLine* copyArrow = nullptr;
    ArrowLine* rollArrowStem = nullptr;
    ArrowLine* menuArrow = nullptr;
    ArrowLine* pasteArrowStem = nullptr;
    QLabel* exitLabel = nullptr;
    QLabel* rollLabel = nullptr;
    QLabel* menuLabel = nullptr;
    QLabel* minimizeLabel = nullptr;
    QLabel* keypadLabel = nullptr;
    QLabel* displayLabel = nullptr;
    QLabel* displayMenuNote = nullptr;
    QLabel* copyLabel = nullptr;
    QLabel* pasteLabel = nullptr;
    QLabel* memoryLabel = nullptr;
    QLabel* rollWheelNote = nullptr;
    QLabel* introduction = nullptr;
    DialogButton* closeButton = nullptr;
    DialogButton* aboutButton = nullptr;

    virtual void closeHelp() = 0;
    virtual void showAbout() = 0;

protected:
    ~HelpWindowControls() = default;
};

extern const WindowSettings HelpWindowSettings;

struct HelpPictureLayout {
    QLabel* HelpWindowControls::*control;
    const char* name;
    QRect place;
    const char* picture; // a resource
};

// The picture of the calculator, centred in its box.
extern const HelpPictureLayout HelpPicture;

struct HelpLineLayout {
    ArrowLine* HelpWindowControls::*control;
    const char* name;
    QRect place;
    Qt::Orientation orientation;
};

struct HelpLabelLayout {
    QLabel* HelpWindowControls::*control;
    const char* name;
    QRect place;
    const char* caption;
    LayoutFont font;
    // A fixed box that the caption wraps in, instead of a box fitted to the caption.
    bool wrapped = false;
};

using HelpControlLayout = std::variant<HelpLineLayout, HelpLabelLayout>;

// The connector lines and the labels in creation order, after the picture: each is painted
// over those before it.
extern const std::array<HelpControlLayout, 23> HelpControls;

// In tab order.
extern const std::array<WindowButtonLayout<HelpWindowControls>, 2> HelpButtons;

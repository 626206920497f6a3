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
// window (TForm3) is made of them.
class HelpWindowControls {
public:
    TImage* Image1 = nullptr;
    TLine* Line1 = nullptr;
    TLine* Line2 = nullptr;
    TLine* Line3 = nullptr;
    TLine* Line4 = nullptr;
    TLine* Line5 = nullptr;
    TLine* Line6 = nullptr;
    TLine* Line11 = nullptr;
    TLine* Line12 = nullptr;
    TLine* Line13 = nullptr;
    TLine* Line14 = nullptr;
    TLine* Line15 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label12 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;

    virtual void Button1Click() = 0;
    virtual void Button2Click() = 0;

protected:
    ~HelpWindowControls() = default;
};

extern const WindowSettings HelpWindow;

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

#pragma once

#include "components/line.h"
#include "platform/widgets/Font.h"

#include <QRect>

#include <array>
#include <variant>

class TButton;
class TForm3;
class TImage;
class TLabel;

// The Help window as data: its settings and its controls, positions in client pixels.

constexpr const char* HelpCaption = "Ostavin Help";
constexpr int HelpClientWidth = 632;
constexpr int HelpClientHeight = 446;
constexpr TColor HelpColor = RGBColor(245, 254, 197);

struct HelpPictureLayout {
    TImage* TForm3::*Control;
    const char* Name;
    QRect Place;
    const char* Picture; // a resource
};

// The picture of the calculator, centred in its box.
extern const HelpPictureLayout HelpPicture;

struct HelpLineLayout {
    TLine* TForm3::*Control;
    const char* Name;
    QRect Place;
    TLineDirection Direction;
};

struct HelpLabelLayout {
    TLabel* TForm3::*Control;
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

struct HelpButtonLayout {
    TButton* TForm3::*Control;
    const char* Name;
    QRect Place;
    const char* Caption;
    bool Default;
    void (TForm3::*Click)();
};

// In tab order.
extern const std::array<HelpButtonLayout, 2> HelpButtons;

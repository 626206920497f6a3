#pragma once

#include "dialogs/WindowBuilding.h"
#include "platform/widgets/Font.h"

#include <QRect>

#include <array>

class TButton;
class TImage;
class TMemo;
class TStaticText;

// The About window as data: its settings and its controls, positions in client pixels.

// The window's controls and what its buttons do: all of the window the tables name. The
// window (TForm2) is made of them.
class AboutWindowControls {
public:
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TButton* OKButton1 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TStaticText* StaticText2 = nullptr;
    TStaticText* StaticText3 = nullptr;
    TStaticText* StaticText4 = nullptr;
    TMemo* Memo1 = nullptr;
    TButton* Button1 = nullptr;
    TStaticText* StaticText5 = nullptr;

    virtual void OKButton1Click() = 0;
    virtual void Button1Click() = 0;

protected:
    ~AboutWindowControls() = default;
};

extern const WindowSettings AboutWindow;

struct AboutImageLayout {
    TImage* AboutWindowControls::*Control;
    const char* Name;
    QRect Place;
    const char* Picture; // a resource, drawn from the box's top-left corner
};

// The banner and the program's icon.
extern const std::array<AboutImageLayout, 2> AboutImages;

struct AboutTextLayout {
    TStaticText* AboutWindowControls::*Control;
    const char* Name;
    QRect Place;
    const char* Caption; // Latin-1
};

// The product lines, each to the right of the icon.
extern const std::array<AboutTextLayout, 5> AboutTexts;
extern const TFont AboutTextFont;

// The answer to the agreement, in tab order before and after the agreement itself.
extern const std::array<WindowButtonLayout<AboutWindowControls>, 2> AboutButtons;

struct AboutMemoLayout {
    QRect Place;
    TFont Font;
    const char* Text; // a resource
    const char* Hint;
};

// The agreement.
extern const AboutMemoLayout AboutAgreement;

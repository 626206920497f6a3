#pragma once

#include "platform/widgets/Font.h"

#include <QRect>

#include <array>

class TButton;
class TForm2;
class TImage;
class TStaticText;

// The About window as data: its settings and its controls, positions in client pixels.

constexpr const char* AboutCaption = "About Corvane";
constexpr int AboutClientWidth = 470;
constexpr int AboutClientHeight = 442;

struct AboutImageLayout {
    TImage* TForm2::*Control;
    const char* Name;
    QRect Place;
    const char* Picture; // a resource, drawn from the box's top-left corner
};

// The banner and the program's icon.
extern const std::array<AboutImageLayout, 2> AboutImages;

struct AboutTextLayout {
    TStaticText* TForm2::*Control;
    const char* Name;
    QRect Place;
    const char* Caption; // Latin-1
};

// The product lines, each to the right of the icon.
extern const std::array<AboutTextLayout, 5> AboutTexts;
extern const TFont AboutTextFont;

struct AboutButtonLayout {
    TButton* TForm2::*Control;
    const char* Name;
    QRect Place;
    const char* Caption;
    TFont Font;
    bool Default;
    void (TForm2::*Click)();
};

extern const std::array<AboutButtonLayout, 2> AboutButtons;

struct AboutMemoLayout {
    QRect Place;
    TFont Font;
    const char* Text; // a resource
    const char* Hint;
};

// The agreement.
extern const AboutMemoLayout AboutAgreement;

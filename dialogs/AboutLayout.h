#pragma once

#include "dialogs/WindowBuilding.h"
#include "widgets/Font.h"

#include <QRect>

#include <array>

class AgreementText;
class DialogButton;
class QLabel;

// The About window as data: its settings and its controls, positions in client pixels.

// The window's controls and what its buttons do: all of the window the tables name. The
// window (AboutWindow) is made of them.
class AboutWindowControls {
public:
    QLabel* banner = nullptr;
    QLabel* icon = nullptr;
    DialogButton* agreeButton = nullptr;
    QLabel* productLine = nullptr;
    QLabel* versionLine = nullptr;
    QLabel* copyrightLine = nullptr;
    QLabel* editionLine = nullptr;
    AgreementText* agreement = nullptr;
    DialogButton* refuseButton = nullptr;
    QLabel* supportLine = nullptr;

    virtual void agree() = 0;
    virtual void refuse() = 0;

protected:
    ~AboutWindowControls() = default;
};

extern const WindowSettings AboutWindowSettings;

struct AboutImageLayout {
    QLabel* AboutWindowControls::*control;
    const char* name;
    QRect place;
    const char* picture; // a resource, drawn from the box's top-left corner
};

// The banner and the program's icon.
extern const std::array<AboutImageLayout, 2> AboutImages;

struct AboutTextLayout {
    QLabel* AboutWindowControls::*control;
    const char* name;
    QRect place;
    const char* caption; // Latin-1
};

// The product lines, each to the right of the icon.
extern const std::array<AboutTextLayout, 5> AboutTexts;
extern const LayoutFont AboutTextFont;

// The answer to the agreement, in tab order before and after the agreement itself.
extern const std::array<WindowButtonLayout<AboutWindowControls>, 2> AboutButtons;

struct AboutMemoLayout {
    QRect place;
    LayoutFont font;
    const char* text; // a resource
    const char* hint;
};

// The agreement.
extern const AboutMemoLayout AboutAgreement;

#pragma once

#include "dialogs/WindowBuilding.h"
#include "platform/widgets/Font.h"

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
    QLabel* AboutWindowControls::*Control;
    const char* Name;
    QRect Place;
    const char* Picture; // a resource, drawn from the box's top-left corner
};

// The banner and the program's icon.
extern const std::array<AboutImageLayout, 2> AboutImages;

struct AboutTextLayout {
    QLabel* AboutWindowControls::*Control;
    const char* Name;
    QRect Place;
    const char* Caption; // Latin-1
};

// The product lines, each to the right of the icon.
extern const std::array<AboutTextLayout, 5> AboutTexts;
extern const LayoutFont AboutTextFont;

// The answer to the agreement, in tab order before and after the agreement itself.
extern const std::array<WindowButtonLayout<AboutWindowControls>, 2> AboutButtons;

struct AboutMemoLayout {
    QRect Place;
    LayoutFont Font;
    const char* Text; // a resource
    const char* Hint;
};

// The agreement.
extern const AboutMemoLayout AboutAgreement;

/*
 * Lays out the About window as constant tables: the frame settings, two images, five text lines
 * with one shared font, two buttons and the agreement memo. Each image, text and button entry
 * names the AboutWindowControls member it fills through a member pointer, along with an object
 * name, a rectangle and its content.
 */
#include "dialogs/AboutLayout.h"

namespace {

using F = AboutWindowControls;

} // namespace

const WindowSettings AboutWindowSettings = {
    "aboutWindow",
    "About Corvane",
    WindowFrame::Tool,
    470,
    442,
    QPalette::Button,
    LayoutFont{"MS Sans Serif", -11, false, QPalette::WindowText},
    /*StaysOnTop=*/true,
    /*Centred=*/true};

// The banner starts at x = -4 and is 481 wide, so it runs to x = 476, past both edges of the
// 470-wide window.
const std::array<AboutImageLayout, 2> AboutImages = {{
    {&F::banner, "banner", QRect(-4, 0, 481, 133), ":/dialogs/Banner.png"},
    {&F::icon, "icon", QRect(36, 152, 64, 64), ":/dialogs/Icon64.png"},
}};

const std::array<AboutTextLayout, 5> AboutTexts = {{
    {&F::productLine, "productLine", QRect(132, 140, 232, 20), "Corvane: Dudivez Ostavin"},
    {&F::versionLine, "versionLine", QRect(132, 156, 248, 20),
     "Version " OSTAVIN_VERSION " (Build 2643.Kestrin.1970)"},
    {&F::copyrightLine, "copyrightLine", QRect(132, 196, 263, 20),
     "Copyright \xA9 2019-2025 Tormel Software"},
    {&F::editionLine, "editionLine", QRect(132, 172, 258, 20),
     "Home Edition. All rights reserved."},
    {&F::supportLine, "supportLine", QRect(132, 212, 178, 20), "support@tormel.example"},
}};

const LayoutFont AboutTextFont{"Verdana", -13, false, QPalette::WindowText};

// The refuse button covers x 8 to 160 and the agree button x 164 to 464, both on the row from y
// 412 to 440.
const std::array<WindowButtonLayout<AboutWindowControls>, 2> AboutButtons = {{
    {&F::agreeButton, "agreeButton", QRect(164, 412, 301, 29), "Yes I Agree. [OK]",
     LayoutFont{"MS Sans Serif", -11, true, QPalette::WindowText}, true, &F::agree},
    {&F::refuseButton, "refuseButton", QRect(8, 412, 153, 29), "No. I Don't Agree.",
     LayoutFont{"MS Sans Serif", -11, false, QPalette::WindowText}, false, &F::refuse},
}};

// The memo spans y 236 to 404, which ends just above the button row at 412.
const AboutMemoLayout AboutAgreement = {
    QRect(4, 236, 465, 169), LayoutFont{"MS Sans Serif", -12, false, QPalette::WindowText},
    ":/dialogs/Agreement.txt", "Dudivez Ostavin End-User License Agreement"};

/*
 * Holds the Help window as data: its settings, the calculator picture, twenty-three lines and
 * labels, and two buttons, in client pixels. The window's constructor reads these tables. Each
 * row's member pointer names the HelpWindowControls field that receives the control made from it.
 * The order of HelpControls is the order of creation, so later rows paint over earlier ones
 * wherever their boxes overlap.
 */
#include "dialogs/HelpLayout.h"

namespace {

using F = HelpWindowControls;

// Help is a pale yellow card whatever the desktop's colours, so its text is as fixed as its
// face: black, which reads on it at 19.9:1.
const QColor HelpFace(245, 254, 197);
const QColor HelpText(0, 0, 0);

// The labels' fonts: a part's name, the note under "Data Display", the names of the side
// buttons, the note on the mouse wheel, and the introduction.
const LayoutFont PartName{"MS Sans Serif", -16, true, HelpText};
const LayoutFont Note{"MS Sans Serif", -13, false, HelpText};
const LayoutFont ButtonName{"MS Sans Serif", -11, true, HelpText};
const LayoutFont SmallNote{"MS Sans Serif", -9, false, HelpText};
const LayoutFont Introduction{"Arial", -13, false, HelpText};

// Returns a line row, so a row of HelpControls picks its alternative of the variant by the helper
// it calls.
HelpLineLayout line(ArrowLine* F::*control, const char* name, QRect place,
                    Qt::Orientation orientation) {
    return {control, name, place, orientation};
}

// Returns a label row. Only the introduction passes wrapped as true, so it alone keeps its table
// box; HelpWindow resizes every other label to its text.
HelpLabelLayout label(QLabel* F::*control, const char* name, QRect place, const char* caption,
                      const LayoutFont& font, bool wrapped = false) {
    return {control, name, place, caption, font, wrapped};
}

} // namespace

// Neither row of HelpButtons gives a font, so createButtons gives both buttons window.font() as it
// stands after these settings are applied.
const WindowSettings HelpWindowSettings = {
    "helpWindow",
    "Ostavin Help",
    WindowFrame::Tool,
    632,
    446,
    HelpFace,
    LayoutFont{"MS Sans Serif", -11, false, HelpText},
    /*StaysOnTop=*/true,
    /*Centred=*/true,
};

// Made before every row of HelpControls, so rows that overlap it paint over it: exitArrow's box, y
// 152 to 192, runs into the picture, which starts at y 172.
const HelpPictureLayout HelpPicture = {&F::calculatorPicture, "calculatorPicture",
                                       QRect(160, 172, 313, 233), ":/dialogs/HelpPicture.png"};

// A line is stroked through the middle of its box: exitArrow, 89 wide and vertical, covers the
// column x = 404 + (89 - 1) / 2 = 448.
const std::array<HelpControlLayout, 23> HelpControls = {{
    line(&F::exitArrow, "exitArrow", QRect(404, 152, 89, 41), Qt::Vertical),
    label(&F::exitLabel, "exitLabel", QRect(436, 134, 31, 20), "Exit", PartName),
    line(&F::rollArrow, "rollArrow", QRect(88, 208, 89, 41), Qt::Horizontal),
    label(&F::rollLabel, "rollLabel", QRect(4, 174, 151, 20), "Show/Hide Keypad", PartName),
    line(&F::pasteArrow, "pasteArrow", QRect(88, 276, 111, 37), Qt::Horizontal),
    label(&F::menuLabel, "menuLabel", QRect(161, 128, 45, 20), "Menu", PartName),
    label(&F::minimizeLabel, "minimizeLabel", QRect(376, 98, 70, 20), "Minimize", PartName),
    line(&F::keypadArrow, "keypadArrow", QRect(344, 304, 153, 41), Qt::Horizontal),
    label(&F::keypadLabel, "keypadLabel", QRect(500, 314, 60, 20), "Keypad", PartName),
    line(&F::displayArrow, "displayArrow", QRect(288, 80, 121, 149), Qt::Vertical),
    label(&F::displayLabel, "displayLabel", QRect(336, 42, 103, 20), "Data Display", PartName),
    label(&F::displayMenuNote, "displayMenuNote", QRect(332, 62, 194, 16),
          "(Right Mouse Click Shows Menu)", Note),
    label(&F::copyLabel, "copyLabel", QRect(4, 266, 137, 13), "Copy Value to Clipboard",
          ButtonName),
    label(&F::pasteLabel, "pasteLabel", QRect(4, 310, 154, 13), "Paste Value from Clipboard",
          ButtonName),
    label(&F::memoryLabel, "memoryLabel", QRect(28, 350, 91, 13), "Memory Buttons", ButtonName),
    line(&F::memoryArrow, "memoryArrow", QRect(120, 336, 73, 41), Qt::Horizontal),
    line(&F::copyArrow, "copyArrow", QRect(144, 252, 45, 41), Qt::Horizontal),
    line(&F::rollArrowStem, "rollArrowStem", QRect(44, 212, 89, 17), Qt::Vertical),
    line(&F::minimizeArrow, "minimizeArrow", QRect(360, 120, 89, 69), Qt::Vertical),
    line(&F::menuArrow, "menuArrow", QRect(136, 148, 89, 41), Qt::Vertical),
    line(&F::pasteArrowStem, "pasteArrowStem", QRect(44, 294, 89, 17), Qt::Vertical),
    label(&F::rollWheelNote, "rollWheelNote", QRect(4, 194, 148, 13),
          "(Also works with Mouse Wheel)", SmallNote),
    label(&F::introduction, "introduction", QRect(16, 20, 281, 97),
          "Tormel's Dudivez Ostavin can be operated entirely with the keyboard by using quick "
          "key shortcuts.  By rolling up the screen, keypad efficiency is maximized.  And like "
          "a real calculator it can never be obstructed by other windows.",
          Introduction, true),
}};

// Listed in tab order. closeButton is the default, so a Return that no focused control uses clicks
// Close Help.
const std::array<WindowButtonLayout<HelpWindowControls>, 2> HelpButtons = {{
    {&F::closeButton, "closeButton", QRect(536, 12, 87, 25), "Close Help", std::nullopt, true,
     &F::closeHelp},
    {&F::aboutButton, "aboutButton", QRect(536, 40, 87, 25), "About", std::nullopt, false,
     &F::showAbout},
}};

#include "dialogs/HelpLayout.h"

namespace {

using enum TLineDirection;
using F = HelpWindowControls;

// The labels' fonts: a part's name, the note under "Data Display", the names of the side
// buttons, the note on the mouse wheel, and the introduction.
const TFont PartName{"MS Sans Serif", -16, true, clWindowText};
const TFont Note{"MS Sans Serif", -13, false, clWindowText};
const TFont ButtonName{"MS Sans Serif", -11, true, clWindowText};
const TFont SmallNote{"MS Sans Serif", -9, false, clWindowText};
const TFont Introduction{"Arial", -13, false, clWindowText};

HelpLineLayout Line(TLine* F::*control, const char* name, QRect place, TLineDirection direction) {
    return {control, name, place, direction};
}

HelpLabelLayout Label(TLabel* F::*control, const char* name, QRect place, const char* caption,
                      const TFont& font, bool wrapped = false) {
    return {control, name, place, caption, font, wrapped};
}

} // namespace

const WindowSettings HelpWindow = {"Form3",
                                   "Ostavin Help",
                                   TBorderStyle::bsToolWindow,
                                   632,
                                   446,
                                   RGBColor(245, 254, 197),
                                   TFont{"MS Sans Serif", -11, false, clWindowText},
                                   TFormStyle::fsStayOnTop,
                                   TPosition::poScreenCenter};

const HelpPictureLayout HelpPicture = {&F::Image1, "Image1", QRect(160, 172, 313, 233),
                                       ":/dialogs/HelpPicture.png"};

const std::array<HelpControlLayout, 23> HelpControls = {{
    Line(&F::Line1, "Line1", QRect(404, 152, 89, 41), drUpDown),
    Label(&F::Label1, "Label1", QRect(436, 134, 31, 20), "Exit", PartName),
    Line(&F::Line2, "Line2", QRect(88, 208, 89, 41), drLeftRight),
    Label(&F::Label2, "Label2", QRect(4, 174, 151, 20), "Show/Hide Keypad", PartName),
    Line(&F::Line3, "Line3", QRect(88, 276, 111, 37), drLeftRight),
    Label(&F::Label3, "Label3", QRect(161, 128, 45, 20), "Menu", PartName),
    Label(&F::Label4, "Label4", QRect(376, 98, 70, 20), "Minimize", PartName),
    Line(&F::Line5, "Line5", QRect(344, 304, 153, 41), drLeftRight),
    Label(&F::Label5, "Label5", QRect(500, 314, 60, 20), "Keypad", PartName),
    Line(&F::Line6, "Line6", QRect(288, 80, 121, 149), drUpDown),
    Label(&F::Label6, "Label6", QRect(336, 42, 103, 20), "Data Display", PartName),
    Label(&F::Label7, "Label7", QRect(332, 62, 194, 16), "(Right Mouse Click Shows Menu)", Note),
    Label(&F::Label8, "Label8", QRect(4, 266, 137, 13), "Copy Value to Clipboard", ButtonName),
    Label(&F::Label9, "Label9", QRect(4, 310, 154, 13), "Paste Value from Clipboard", ButtonName),
    Label(&F::Label10, "Label10", QRect(28, 350, 91, 13), "Memory Buttons", ButtonName),
    Line(&F::Line11, "Line11", QRect(120, 336, 73, 41), drLeftRight),
    Line(&F::Line12, "Line12", QRect(144, 252, 45, 41), drLeftRight),
    Line(&F::Line13, "Line13", QRect(44, 212, 89, 17), drUpDown),
    Line(&F::Line4, "Line4", QRect(360, 120, 89, 69), drUpDown),
    Line(&F::Line14, "Line14", QRect(136, 148, 89, 41), drUpDown),
    Line(&F::Line15, "Line15", QRect(44, 294, 89, 17), drUpDown),
    Label(&F::Label11, "Label11", QRect(4, 194, 148, 13), "(Also works with Mouse Wheel)",
          SmallNote),
    Label(&F::Label12, "Label12", QRect(16, 20, 281, 97),
          "Tormel's Dudivez Ostavin can be operated entirely with the keyboard by using quick "
          "key shortcuts.  By rolling up the screen, keypad efficiency is maximized.  And like "
          "a real calculator it can never be obstructed by other windows.",
          Introduction, true),
}};

const std::array<WindowButtonLayout<HelpWindowControls>, 2> HelpButtons = {{
    {&F::Button1, "Button1", QRect(536, 12, 87, 25), "Close Help", std::nullopt, true,
     &F::Button1Click},
    {&F::Button2, "Button2", QRect(536, 40, 87, 25), "About", std::nullopt, false,
     &F::Button2Click},
}};

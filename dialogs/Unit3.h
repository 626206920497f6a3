#pragma once

#include "platform/widgets/Form.h"

class TButton;
class TImage;
class TLabel;
class TLine;

// The Help window: a picture of the calculator with its parts named around it, a few words
// on using it, and the way on to the About window.
class TForm3 : public TForm {
public:
    explicit TForm3(TComponent* owner);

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

    void Button1Click();
    void Button2Click();
};

// The one Help window.
extern TForm3* Form3;

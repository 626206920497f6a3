#pragma once

#include "platform/widgets/Form.h"

class TButton;
class TImage;
class TMemo;
class TStaticText;

// The About window: banner, icon, product lines and the agreement, which the user accepts
// (the window goes) or refuses (the program ends).
class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* owner);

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

    void FormShow();
    void OKButton1Click();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;
};

// The one About window.
extern TForm2* Form2;

#pragma once

#include "dialogs/AboutLayout.h"
#include "platform/widgets/Form.h"

// The About window: banner, icon, product lines and the agreement, which the user accepts
// (the window goes) or refuses (the program ends).
class TForm2 : public TForm, public AboutWindowControls {
public:
    explicit TForm2(TComponent* owner);

    void FormShow();
    void OKButton1Click() override;
    void Button1Click() override;

protected:
    void showEvent(QShowEvent* event) override;
};

// The one About window.
extern TForm2* Form2;

#pragma once

#include "dialogs/AboutLayout.h"
#include "platform/widgets/Form.h"

// The About window: banner, icon, product lines and the agreement, which the user accepts
// (the window goes) or refuses (the program ends).
class AboutWindow : public TForm, public AboutWindowControls {
public:
    explicit AboutWindow(TComponent* owner);

    void focusAgreement();
    void agree() override;
    void refuse() override;

protected:
    void showEvent(QShowEvent* event) override;
};

// The one About window.
extern AboutWindow* TheAboutWindow;

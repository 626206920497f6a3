#pragma once

#include "dialogs/HelpLayout.h"
#include "platform/widgets/Form.h"

// The Help window: a picture of the calculator with its parts named around it, a few words
// on using it, and the way on to the About window.
class TForm3 : public TForm, public HelpWindowControls {
public:
    explicit TForm3(TComponent* owner);

    void Button1Click() override;
    void Button2Click() override;
};

// The one Help window.
extern TForm3* Form3;

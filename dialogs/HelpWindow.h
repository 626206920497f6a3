#pragma once

#include "dialogs/HelpLayout.h"
#include "platform/widgets/Form.h"

// The Help window: a picture of the calculator with its parts named around it, a few words
// on using it, and the way on to the About window.
class HelpWindow : public TForm, public HelpWindowControls {
public:
    explicit HelpWindow(TComponent* owner);

    void closeHelp() override;
    void showAbout() override;
};

// The one Help window.
extern HelpWindow* TheHelpWindow;

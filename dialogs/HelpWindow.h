#pragma once

#include "dialogs/HelpLayout.h"

#include <QWidget>

class AboutWindow;

// The Help window: a picture of the calculator with its parts named around it, a few words
// on using it, and the way on to the About window.
class HelpWindow : public QWidget, public HelpWindowControls {
public:
    explicit HelpWindow(AboutWindow& about);

    void closeHelp() override;
    void showAbout() override;

private:
    AboutWindow& about;
};

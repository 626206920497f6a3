#pragma once

#include "dialogs/AboutLayout.h"

#include <QWidget>

// The About window: banner, icon, product lines and the agreement, which the user accepts
// (the window goes) or refuses (its owner ends the program).
class AboutWindow : public QWidget, public AboutWindowControls {
    Q_OBJECT

public:
    AboutWindow();

    void focusAgreement();
    void agree() override;
    void refuse() override;

signals:
    void refused();

protected:
    void showEvent(QShowEvent* event) override;
};

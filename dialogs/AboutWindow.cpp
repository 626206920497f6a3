#include "dialogs/AboutWindow.h"

#include "dialogs/AccessibleNames.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/StaticText.h"

#include <QFile>

AboutWindow* TheAboutWindow = nullptr;

namespace {

std::string ResourceText(const char* resource) {
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

} // namespace

AboutWindow::AboutWindow(TComponent* owner) : TForm(owner) {
    ApplyWindowSettings(*this, AboutWindowSettings);

    for (const AboutImageLayout& layout : AboutImages) {
        auto* image = new TImage(this);
        image->Name = layout.Name;
        image->setGeometry(layout.Place);
        image->LoadPicture(layout.Picture);
        this->*layout.Control = image;
    }
    for (const AboutTextLayout& layout : AboutTexts) {
        auto* text = new TStaticText(this);
        text->Name = layout.Name;
        text->setGeometry(layout.Place);
        text->SetFont(AboutTextFont);
        text->SetCaption(layout.Caption);
        this->*layout.Control = text;
    }
    CreateButtons(*this, AboutButtons);

    agreement = new TMemo(this);
    agreement->Name = "agreement";
    agreement->setGeometry(AboutAgreement.Place);
    agreement->SetFont(AboutAgreement.Font);
    agreement->SetScrollBars(TScrollStyle::ssVertical);
    agreement->SetReadOnly(true);
    agreement->SetText(ResourceText(AboutAgreement.Text));
    agreement->SetHint(AboutAgreement.Hint);
    agreement->SetShowHint(true);

    DescribeAboutWindow(*this, *agreement);

    // The answer to the agreement first, then the agreement, then the refusal.
    setTabOrder(agreeButton, agreement);
    setTabOrder(agreement, refuseButton);
}

void AboutWindow::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    focusAgreement();
}

// The window opens on the agreement, so the keyboard scrolls it. Only showing it moves the
// focus there: a repaint leaves the focus where the user put it.
void AboutWindow::focusAgreement() {
    agreement->SetFocus();
}

void AboutWindow::agree() {
    Hide();
}

// Ends the program the ordinary way: the event loop stops and every window is destroyed.
void AboutWindow::refuse() {
    Application->Terminate();
}

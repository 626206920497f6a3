#include "dialogs/Unit2.h"

#include "dialogs/AccessibleNames.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/StaticText.h"

#include <QFile>

TForm2* Form2 = nullptr;

namespace {

std::string ResourceText(const char* resource) {
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

} // namespace

TForm2::TForm2(TComponent* owner) : TForm(owner) {
    ApplyWindowSettings(*this, AboutWindow);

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

    Memo1 = new TMemo(this);
    Memo1->Name = "Memo1";
    Memo1->setGeometry(AboutAgreement.Place);
    Memo1->SetFont(AboutAgreement.Font);
    Memo1->SetScrollBars(TScrollStyle::ssVertical);
    Memo1->SetReadOnly(true);
    Memo1->SetText(ResourceText(AboutAgreement.Text));
    Memo1->SetHint(AboutAgreement.Hint);
    Memo1->SetShowHint(true);

    DescribeAboutWindow(*this, *Memo1);

    // The answer to the agreement first, then the agreement, then the refusal.
    setTabOrder(OKButton1, Memo1);
    setTabOrder(Memo1, Button1);
}

void TForm2::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    FormShow();
}

// The window opens on the agreement, so the keyboard scrolls it. Only showing it moves the
// focus there: a repaint leaves the focus where the user put it.
void TForm2::FormShow() {
    Memo1->SetFocus();
}

void TForm2::OKButton1Click() {
    Hide();
}

// Ends the program the ordinary way: the event loop stops and every window is destroyed.
void TForm2::Button1Click() {
    Application->Terminate();
}

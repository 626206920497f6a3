#include "dialogs/AboutWindow.h"

#include "dialogs/AccessibleNames.h"
#include "dialogs/AgreementText.h"
#include <QFile>

namespace {

QByteArray resourceText(const char* resource) {
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

} // namespace

AboutWindow::AboutWindow() {
    applyWindowSettings(*this, AboutWindowSettings);

    for (const AboutImageLayout& layout : AboutImages)
        this->*layout.control = createPicture(*this, layout.name, layout.place, layout.picture,
                                              /*centred=*/false);
    for (const AboutTextLayout& layout : AboutTexts)
        this->*layout.control = createText(*this, layout.name, layout.place, layout.caption,
                                           AboutTextFont, /*wrapped=*/false, /*fitted=*/true);
    createButtons(*this, AboutButtons);

    agreement = new AgreementText(this);
    agreement->setObjectName(QStringLiteral("agreement"));
    agreement->setGeometry(AboutAgreement.place);
    agreement->setFont(AboutAgreement.font.toQFont());
    QPalette palette = agreement->palette();
    palette.setColor(QPalette::Text, readableOn(toQColor(AboutAgreement.font.color),
                                                {palette.color(QPalette::Base)}));
    agreement->setPalette(palette);
    agreement->setLatin1Text(resourceText(AboutAgreement.text));
    agreement->setToolTip(QString::fromLatin1(AboutAgreement.hint));

    describeAboutWindow(*this, *agreement);

    // The answer to the agreement first, then the agreement, then the refusal.
    setTabOrder(agreeButton, agreement);
    setTabOrder(agreement, refuseButton);
}

void AboutWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    focusAgreement();
}

// The window opens on the agreement, so the keyboard scrolls it. Only showing it moves the
// focus there: a repaint leaves the focus where the user put it.
void AboutWindow::focusAgreement() {
    agreement->setFocus(Qt::OtherFocusReason);
}

void AboutWindow::agree() {
    hide();
}

void AboutWindow::refuse() {
    emit refused();
}

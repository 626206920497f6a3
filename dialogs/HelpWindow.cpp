#include "dialogs/HelpWindow.h"

#include "dialogs/AboutWindow.h"
#include "dialogs/AccessibleNames.h"
#include "dialogs/ArrowLine.h"

#include <QFontMetrics>

namespace {

struct CreateControl {
    HelpWindow* Window;

    void operator()(const HelpLineLayout& layout) const {
        auto* line = new ArrowLine(Window, layout.Orientation);
        line->setObjectName(QString::fromLatin1(layout.Name));
        line->setGeometry(layout.Place);
        Window->*layout.Control = line;
    }

    void operator()(const HelpLabelLayout& layout) const {
        QLabel* label = createText(*Window, layout.Name, layout.Place, layout.Caption, layout.Font,
                                   layout.Wrapped, /*fitted=*/false);
        // A label that does not wrap is as wide as its text's advance and one line high.
        if (!layout.Wrapped) {
            const QFontMetrics metrics(label->font());
            label->resize(metrics.horizontalAdvance(label->text()), metrics.height());
        }
        Window->*layout.Control = label;
    }
};

} // namespace

HelpWindow::HelpWindow(AboutWindow& about) : About(about) {
    applyWindowSettings(*this, HelpWindowSettings);

    calculatorPicture = createPicture(*this, HelpPicture.Name, HelpPicture.Place,
                                      HelpPicture.Picture, /*centred=*/true);

    for (const HelpControlLayout& layout : HelpControls)
        std::visit(CreateControl{this}, layout);

    createButtons(*this, HelpButtons);

    describeHelpWindow(*this, *calculatorPicture);
}

void HelpWindow::closeHelp() {
    hide();
}

void HelpWindow::showAbout() {
    hide();
    showActive(About);
}

/*
 * Builds the Help window from HelpLayout's tables in a fixed order: settings, the centred picture,
 * each row of HelpControls through CreateControl, then the buttons. The screen-reader names come
 * last because they need the picture. Creation order decides which control paints over which.
 * showAbout hides Help and passes the About window it was given to showActive.
 */
#include "dialogs/HelpWindow.h"

#include "dialogs/AboutWindow.h"
#include "dialogs/AccessibleNames.h"
#include "dialogs/ArrowLine.h"

#include <QFontMetrics>

namespace {

struct CreateControl {
    HelpWindow* window;

    void operator()(const HelpLineLayout& layout) const {
        auto* line = new ArrowLine(window, layout.orientation);
        line->setObjectName(QString::fromLatin1(layout.name));
        line->setGeometry(layout.place);
        window->*layout.control = line;
    }

    void operator()(const HelpLabelLayout& layout) const {
        QLabel* label = createText(*window, layout.name, layout.place, layout.caption, layout.font,
                                   layout.wrapped, /*fitted=*/false);
        // A label that does not wrap is as wide as its text's advance and one line high.
        if (!layout.wrapped) {
            const QFontMetrics metrics(label->font());
            // fitted is false above, so the label keeps its table box until this resize. Only the
            // box's position survives; width and height come from the caption in the label's own
            // font.
            label->resize(metrics.horizontalAdvance(label->text()), metrics.height());
        }
        window->*layout.control = label;
    }
};

} // namespace

HelpWindow::HelpWindow(AboutWindow& about) : about(about) {
    applyWindowSettings(*this, HelpWindowSettings);

    calculatorPicture = createPicture(*this, HelpPicture.name, HelpPicture.place,
                                      HelpPicture.picture, /*centred=*/true);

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
    showActive(about);
}

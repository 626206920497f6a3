#include "dialogs/HelpWindow.h"

#include "dialogs/AboutWindow.h"
#include "dialogs/AccessibleNames.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

HelpWindow* TheHelpWindow = nullptr;

namespace {

struct CreateControl {
    HelpWindow* Form;

    void operator()(const HelpLineLayout& layout) const {
        auto* line = new TLine(Form);
        line->Name = layout.Name;
        line->setGeometry(layout.Place);
        line->SetDirection(layout.Direction);
        Form->*layout.Control = line;
    }

    void operator()(const HelpLabelLayout& layout) const {
        auto* label = new TLabel(Form);
        label->Name = layout.Name;
        label->setGeometry(layout.Place);
        label->SetAutoSize(!layout.Wrapped);
        label->SetWordWrap(layout.Wrapped);
        label->SetFont(layout.Font);
        label->SetCaption(layout.Caption);
        Form->*layout.Control = label;
    }
};

} // namespace

HelpWindow::HelpWindow(TComponent* owner) : TForm(owner) {
    ApplyWindowSettings(*this, HelpWindowSettings);

    calculatorPicture = new TImage(this);
    calculatorPicture->Name = HelpPicture.Name;
    calculatorPicture->setGeometry(HelpPicture.Place);
    calculatorPicture->SetCenter(true);
    calculatorPicture->LoadPicture(HelpPicture.Picture);

    for (const HelpControlLayout& layout : HelpControls)
        std::visit(CreateControl{this}, layout);

    CreateButtons(*this, HelpButtons);

    DescribeHelpWindow(*this);
}

void HelpWindow::closeHelp() {
    Hide();
}

void HelpWindow::showAbout() {
    Hide();
    TheAboutWindow->Show();
}

/*
 * Builds the Help window as TForm3 from the same HelpLayout tables with the platform's controls:
 * the centred picture, then each line and label in table order, then the buttons and the
 * screen-reader names. Button1Click hides Help. Button2Click hides it and shows Form2.
 */
#include "dialogs/Unit3.h"

#include "dialogs/AccessibleNames.h"
#include "dialogs/Unit2.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

TForm3* Form3 = nullptr;

namespace {

struct CreateControl {
    TForm3* Form;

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
        // A label that does not wrap sizes itself to its caption; the wrapped one keeps its table
        // box and wraps inside it.
        label->SetAutoSize(!layout.Wrapped);
        label->SetWordWrap(layout.Wrapped);
        label->SetFont(layout.Font);
        label->SetCaption(layout.Caption);
        Form->*layout.Control = label;
    }
};

} // namespace

TForm3::TForm3(TComponent* owner) : TForm(owner) {
    ApplyWindowSettings(*this, HelpWindow);

    Image1 = new TImage(this);
    Image1->Name = HelpPicture.Name;
    Image1->setGeometry(HelpPicture.Place);
    Image1->SetCenter(true);
    Image1->LoadPicture(HelpPicture.Picture);

    for (const HelpControlLayout& layout : HelpControls)
        std::visit(CreateControl{this}, layout);

    CreateButtons(*this, HelpButtons);

    DescribeHelpWindow(*this);
}

void TForm3::Button1Click() {
    Hide();
}

void TForm3::Button2Click() {
    Hide();
    // Form2 starts as null, so it must be set before this runs.
    Form2->Show();
}

#include "dialogs/AccessibleNames.h"

#include "dialogs/AboutLayout.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/Memo.h"

namespace {

const AccessibleName AboutNames[] = {
    {"Image1", "Corvane banner"},
    {"Image2", "Dudivez Ostavin icon, a calculator"},
};

const AccessibleName HelpNames[] = {
    {"Image1", "Picture of the calculator window, its parts named around it"},
};

} // namespace

void DescribeAboutWindow(TForm2& form) {
    SetAccessibleNames(form, AboutNames);
    // The agreement is named by the hint that names it on hover.
    form.Memo1->setAccessibleName(QString::fromLatin1(AboutAgreement.Hint));
}

void DescribeHelpWindow(TForm3& form) {
    SetAccessibleNames(form, HelpNames);
}

#include "dialogs/AccessibleNames.h"

#include "dialogs/AboutLayout.h"
#include "platform/widgets/Accessible.h"
#include "platform/widgets/Memo.h"

namespace {

const AccessibleName AboutNames[] = {
    {"banner", "Corvane banner"},
    {"icon", "Dudivez Ostavin icon, a calculator"},
};

const AccessibleName HelpNames[] = {
    {"calculatorPicture", "Picture of the calculator window, its parts named around it"},
};

} // namespace

void DescribeAboutWindow(TComponent& form, TMemo& agreement) {
    SetAccessibleNames(form, AboutNames);
    // The agreement is named by the hint that names it on hover.
    agreement.setAccessibleName(QString::fromLatin1(AboutAgreement.Hint));
}

void DescribeHelpWindow(TComponent& form) {
    SetAccessibleNames(form, HelpNames);
}

#include "dialogs/AccessibleNames.h"

#include "dialogs/AboutLayout.h"
#include "platform/widgets/Accessible.h"

namespace {

const AccessibleName AboutNames[] = {
    {"banner", "Corvane banner"},
    {"icon", "Dudivez Ostavin icon, a calculator"},
};

const AccessibleName HelpNames[] = {
    {"calculatorPicture", "Picture of the calculator window, its parts named around it"},
};

} // namespace

void DescribeAboutWindow(QWidget& window, QWidget& agreement) {
    SetControlAccessibleNames(window, AboutNames);
    // The agreement is named by the hint that names it on hover.
    agreement.setAccessibleName(QString::fromLatin1(AboutAgreement.Hint));
}

void DescribeHelpWindow(QWidget& window) {
    SetControlAccessibleNames(window, HelpNames);
}

#include "dialogs/AccessibleNames.h"

#include "dialogs/AboutLayout.h"
#include "widgets/Accessible.h"

#include <QLabel>

namespace {

const AccessibleName AboutNames[] = {
    {"banner", "Corvane banner"},
    {"icon", "Dudivez Ostavin icon, a calculator"},
};

const AccessibleName HelpNames[] = {
    {"calculatorPicture", "Picture of the calculator window, its parts named around it"},
};

// Help's texts as a screen reader reads them when Help opens, each with the part of the
// calculator it points at: the introduction, the display, the column of keys at the left from
// the top down, the keypad, and the title bar last. Their places around the picture give no
// order that makes sense to someone who cannot see it.
const PointingText HelpReading[] = {
    {"introduction"},
    {"displayLabel", "the number along the top of the calculator"},
    {"displayMenuNote"},
    {"rollLabel", "the narrow button left of the number"},
    {"rollWheelNote"},
    {"copyLabel", "the X Copy key, top of the column of keys at the left"},
    {"pasteLabel", "the V Paste key, below X Copy"},
    {"memoryLabel", "the Store, Recall and Clear keys, lower in that column"},
    {"keypadLabel", "the digit, operator and function keys, right of that column"},
    {"menuLabel", "the window menu at the left of the title bar"},
    {"minimizeLabel", "the minimise box near the right of the title bar"},
    {"exitLabel", "the close box at the right of the title bar"},
};

} // namespace

void describeAboutWindow(QWidget& window, QWidget& agreement) {
    setControlAccessibleNames(window, AboutNames);
    // Its product lines are read from the top down as it opens, as they stand.
    readAsDialog(window);
    // The agreement is named by the hint that names it on hover.
    agreement.setAccessibleName(QString::fromLatin1(AboutAgreement.hint));
}

void describeHelpWindow(QWidget& window, QLabel& picture) {
    setControlAccessibleNames(window, HelpNames);
    readTextsOnOpening(window, picture, HelpReading);
}

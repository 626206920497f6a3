#include "DialogsFixture.h"

#include <QPushButton>

#include <functional>

namespace {

using DialogKeyboard = DialogsFixture;

using Key = std::pair<Qt::Key, Qt::KeyboardModifiers>;
const Key Tab{Qt::Key_Tab, Qt::NoModifier};
const Key BackTab{Qt::Key_Tab, Qt::ShiftModifier};
const Key Return{Qt::Key_Return, Qt::NoModifier};
const Key Enter{Qt::Key_Enter, Qt::KeypadModifier};
const Key Space{Qt::Key_Space, Qt::NoModifier};

// The windows are made anew for each test: the cases name them through these.
using DialogOf = std::function<QWidget*()>;
const DialogOf About = [] { return aboutWindow(); };
const DialogOf Help = [] { return helpWindow(); };

// The name of the control that has the window's focus.
std::string Focused(const QWidget* dialog) {
    const QWidget* focused = dialog->focusWidget();
    if (!focused) return "nothing";
    return focused->objectName().isEmpty() ? focused->metaObject()->className()
                                           : focused->objectName().toStdString();
}

struct TabCase {
    DialogOf Window;
    std::vector<std::string> Stops; // from the control the window opens on, in Tab order
    std::string DefaultButton;
};

// Tab runs through the controls and only them, Shift+Tab back; the default button keeps its
// look all the while and no other button takes it.
TEST_F(DialogKeyboard, TabAndShiftTabRunThroughTheControlsInTheirOrder) {
    const std::vector<TabCase> cases = {
        {About, {"agreement", "refuseButton", "agreeButton"}, "agreeButton"},
        {Help, {"closeButton", "aboutButton"}, "closeButton"},
    };
    for (const TabCase& c : cases) {
        QWidget* dialog = c.Window();
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        showActive(dialog);
        const std::size_t stops = c.Stops.size();
        std::vector<std::string> forward, back, expectedBack;
        for (std::size_t i = 0; i <= stops; ++i) {
            forward.push_back(Focused(dialog));
            Press(dialog, Tab.first);
        }
        for (std::size_t i = 0; i <= stops; ++i) {
            back.push_back(Focused(dialog));
            expectedBack.push_back(c.Stops[(2 * stops - i + 1) % stops]);
            Press(dialog, BackTab.first, BackTab.second);
        }
        std::vector<std::string> expectedForward = c.Stops;
        expectedForward.push_back(c.Stops.front());
        EXPECT_EQ(forward, expectedForward);
        EXPECT_EQ(back, expectedBack);
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
            const std::string name = button->objectName().toStdString();
            EXPECT_EQ(button->isDefault(), name == c.DefaultButton) << name;
        }
        dialog->hide();
    }
}

struct Shown {
    bool About = false;
    bool Help = false;
    bool Terminated = false;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << "About " << (shown.About ? "shown" : "hidden") << ", Help "
               << (shown.Help ? "shown" : "hidden") << (shown.Terminated ? ", terminated" : "");
}

struct AnswerCase {
    std::string Name;
    DialogOf Window;
    std::vector<Key> Keys; // typed once the window has opened
    Shown After;
};

// Return or Space presses the focused button; Return elsewhere presses the default button,
// except in the agreement, which keeps Return.
TEST(DialogAnswers, KeysPressTheButtonsAsTheFocusSays) {
    const std::vector<AnswerCase> cases = {
        {"About: Tab Tab Return from the agreement agrees", About, {Tab, Tab, Return}, {}},
        {"About: Tab Tab Space from the agreement agrees", About, {Tab, Tab, Space}, {}},
        {"About: Shift+Tab Enter agrees", About, {BackTab, Enter}, {}},
        {"About: Return in the agreement does nothing", About, {Return}, {.About = true}},
        {"About: Tab Return refuses", About, {Tab, Return}, {.About = true, .Terminated = true}},
        {"Help: Return closes it", Help, {Return}, {}},
        {"Help: Tab Tab Return closes it", Help, {Tab, Tab, Return}, {}},
        {"Help: Tab Return goes on to About", Help, {Tab, Return}, {.About = true}},
        {"Help: Tab Space goes on to About", Help, {Tab, Space}, {.About = true}},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        DialogWindows windows;
        QWidget* dialog = c.Window();
        DialogWindows::showActive(dialog);
        const QString agreementText = agreement()->toPlainText();
        for (const auto& [key, modifiers] : c.Keys)
            DialogWindows::Press(dialog, key, modifiers);
        EXPECT_EQ(
            (Shown{aboutWindow()->isVisible(), helpWindow()->isVisible(), windows.Refused > 0}),
            c.After);
        EXPECT_EQ(agreement()->toPlainText(), agreementText);
    }
}

TEST_F(DialogKeyboard, ReturnToAWindowWithNoFocusedControlPressesItsDefaultButton) {
    for (QWidget* dialog :
         {static_cast<QWidget*>(aboutWindow()), static_cast<QWidget*>(helpWindow())}) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        showActive(dialog);
        if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
        // Return typed in another window presses nothing here.
        QTest::keyClick(&Main, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        QTest::keyClick(dialog, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
    }
    EXPECT_EQ(Refused, 0);
}

TEST_F(DialogKeyboard, RepaintingTheAboutWindowLeavesTheFocusWhereItIs) {
    showActive(aboutWindow());
    EXPECT_EQ(aboutWindow()->focusWidget(), agreement()) << "it opens on the agreement";
    agreeButton()->setFocus();
    PaintCounter window(aboutWindow());
    aboutWindow()->update(); // as when uncovered
    ASSERT_TRUE(Eventually([&] { return window.Paints > 0; }));
    EXPECT_EQ(aboutWindow()->focusWidget(), agreeButton());

    // Opening it again puts the focus back in the agreement.
    aboutWindow()->hide();
    showActive(aboutWindow());
    EXPECT_EQ(aboutWindow()->focusWidget(), agreement());
}

} // namespace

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
using FormOf = std::function<QWidget*()>;
const FormOf About = [] { return aboutWindow(); };
const FormOf Help = [] { return helpWindow(); };

// The name of the control that has the window's focus.
std::string Focused(const QWidget* form) {
    const QWidget* focused = form->focusWidget();
    if (!focused) return "nothing";
    return focused->objectName().isEmpty() ? focused->metaObject()->className()
                                           : focused->objectName().toStdString();
}

struct TabCase {
    FormOf Window;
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
        QWidget* form = c.Window();
        SCOPED_TRACE(form->windowTitle().toStdString());
        ShowActive(form);
        const std::size_t stops = c.Stops.size();
        std::vector<std::string> forward, back, expectedBack;
        for (std::size_t i = 0; i <= stops; ++i) {
            forward.push_back(Focused(form));
            Press(form, Tab.first);
        }
        for (std::size_t i = 0; i <= stops; ++i) {
            back.push_back(Focused(form));
            expectedBack.push_back(c.Stops[(2 * stops - i + 1) % stops]);
            Press(form, BackTab.first, BackTab.second);
        }
        std::vector<std::string> expectedForward = c.Stops;
        expectedForward.push_back(c.Stops.front());
        EXPECT_EQ(forward, expectedForward);
        EXPECT_EQ(back, expectedBack);
        for (const QPushButton* button : form->findChildren<QPushButton*>()) {
            const std::string name = button->objectName().toStdString();
            EXPECT_EQ(button->isDefault(), name == c.DefaultButton) << name;
        }
        form->hide();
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
    FormOf Window;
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
        QWidget* form = c.Window();
        DialogWindows::ShowActive(form);
        const QString agreementText = agreement()->toPlainText();
        for (const auto& [key, modifiers] : c.Keys)
            DialogWindows::Press(form, key, modifiers);
        EXPECT_EQ(
            (Shown{aboutWindow()->isVisible(), helpWindow()->isVisible(), windows.Refused > 0}),
            c.After);
        EXPECT_EQ(agreement()->toPlainText(), agreementText);
    }
}

TEST_F(DialogKeyboard, ReturnToAWindowWithNoFocusedControlPressesItsDefaultButton) {
    for (QWidget* form :
         {static_cast<QWidget*>(aboutWindow()), static_cast<QWidget*>(helpWindow())}) {
        SCOPED_TRACE(form->windowTitle().toStdString());
        ShowActive(form);
        if (QWidget* focused = form->focusWidget()) focused->clearFocus();
        // Return typed in another window presses nothing here.
        QTest::keyClick(&Main, Qt::Key_Return);
        EXPECT_TRUE(form->isVisible());
        QTest::keyClick(form, Qt::Key_Return);
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_EQ(Refused, 0);
}

TEST_F(DialogKeyboard, RepaintingTheAboutWindowLeavesTheFocusWhereItIs) {
    ShowActive(aboutWindow());
    EXPECT_EQ(aboutWindow()->focusWidget(), agreement()) << "it opens on the agreement";
    agreeButton()->setFocus();
    PaintCounter window(aboutWindow());
    aboutWindow()->update(); // as when uncovered
    ASSERT_TRUE(Eventually([&] { return window.Paints > 0; }));
    EXPECT_EQ(aboutWindow()->focusWidget(), agreeButton());

    // Opening it again puts the focus back in the agreement.
    aboutWindow()->hide();
    ShowActive(aboutWindow());
    EXPECT_EQ(aboutWindow()->focusWidget(), agreement());
}

} // namespace

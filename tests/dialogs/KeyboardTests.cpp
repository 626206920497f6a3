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
std::string focused(const QWidget* dialog) {
    const QWidget* focused = dialog->focusWidget();
    if (!focused) return "nothing";
    return focused->objectName().isEmpty() ? focused->metaObject()->className()
                                           : focused->objectName().toStdString();
}

struct TabCase {
    DialogOf window;
    std::vector<std::string> stops; // from the control the window opens on, in Tab order
    std::string defaultButton;
};

// Tab runs through the controls and only them, Shift+Tab back; the default button keeps its
// look all the while and no other button takes it.
TEST_F(DialogKeyboard, TabAndShiftTabRunThroughTheControlsInTheirOrder) {
    const std::vector<TabCase> cases = {
        {About, {"agreement", "refuseButton", "agreeButton"}, "agreeButton"},
        {Help, {"closeButton", "aboutButton"}, "closeButton"},
    };
    for (const TabCase& c : cases) {
        QWidget* dialog = c.window();
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        showActive(dialog);
        const std::size_t stops = c.stops.size();
        std::vector<std::string> forward, back, expectedBack;
        for (std::size_t i = 0; i <= stops; ++i) {
            forward.push_back(focused(dialog));
            press(dialog, Tab.first);
        }
        for (std::size_t i = 0; i <= stops; ++i) {
            back.push_back(focused(dialog));
            expectedBack.push_back(c.stops[(2 * stops - i + 1) % stops]);
            press(dialog, BackTab.first, BackTab.second);
        }
        std::vector<std::string> expectedForward = c.stops;
        expectedForward.push_back(c.stops.front());
        EXPECT_EQ(forward, expectedForward);
        EXPECT_EQ(back, expectedBack);
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
            const std::string name = button->objectName().toStdString();
            EXPECT_EQ(button->isDefault(), name == c.defaultButton) << name;
        }
        dialog->hide();
    }
}

struct Shown {
    bool about = false;
    bool help = false;
    bool terminated = false;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << "About " << (shown.about ? "shown" : "hidden") << ", Help "
               << (shown.help ? "shown" : "hidden") << (shown.terminated ? ", terminated" : "");
}

struct AnswerCase {
    std::string name;
    DialogOf window;
    std::vector<Key> keys; // typed once the window has opened
    Shown after;
};

// Return or Space presses the focused button; Return elsewhere presses the default button,
// except in the agreement, which keeps Return.
TEST(DialogAnswers, KeysPressTheButtonsAsTheFocusSays) {
    const std::vector<AnswerCase> cases = {
        {"About: Tab Tab Return from the agreement agrees", About, {Tab, Tab, Return}, {}},
        {"About: Tab Tab Space from the agreement agrees", About, {Tab, Tab, Space}, {}},
        {"About: Shift+Tab Enter agrees", About, {BackTab, Enter}, {}},
        {"About: Return in the agreement does nothing", About, {Return}, {.about = true}},
        {"About: Tab Return refuses", About, {Tab, Return}, {.about = true, .terminated = true}},
        {"Help: Return closes it", Help, {Return}, {}},
        {"Help: Tab Tab Return closes it", Help, {Tab, Tab, Return}, {}},
        {"Help: Tab Return goes on to About", Help, {Tab, Return}, {.about = true}},
        {"Help: Tab Space goes on to About", Help, {Tab, Space}, {.about = true}},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        DialogWindows windows;
        QWidget* dialog = c.window();
        DialogWindows::showActive(dialog);
        const QString agreementText = agreement()->toPlainText();
        for (const auto& [key, modifiers] : c.keys)
            DialogWindows::press(dialog, key, modifiers);
        EXPECT_EQ(
            (Shown{aboutWindow()->isVisible(), helpWindow()->isVisible(), windows.refused > 0}),
            c.after);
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
        QTest::keyClick(&main, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        QTest::keyClick(dialog, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
    }
    EXPECT_EQ(refused, 0);
}

TEST_F(DialogKeyboard, RepaintingTheAboutWindowLeavesTheFocusWhereItIs) {
    showActive(aboutWindow());
    EXPECT_EQ(aboutWindow()->focusWidget(), agreement()) << "it opens on the agreement";
    agreeButton()->setFocus();
    PaintCounter window(aboutWindow());
    aboutWindow()->update(); // as when uncovered
    ASSERT_TRUE(eventually([&] { return window.paints > 0; }));
    EXPECT_EQ(aboutWindow()->focusWidget(), agreeButton());

    // Opening it again puts the focus back in the agreement.
    aboutWindow()->hide();
    showActive(aboutWindow());
    EXPECT_EQ(aboutWindow()->focusWidget(), agreement());
}

} // namespace

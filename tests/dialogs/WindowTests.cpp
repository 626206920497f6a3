/*
 * Checks that the About and Help windows open hidden, as fixed-size tool windows that stay on top
 * and have only a close box, with their own caption, size and background colour. It also checks
 * that closing one hides it, leaves the refused count at 0, and shows it again where it was moved.
 * Each case builds its window anew.
 */
#include "DialogsFixture.h"

#include "widgets/Colors.h"

#include <functional>

namespace {

struct WindowCase {
    std::function<QWidget*()> window; // made anew for each test
    std::string caption;
    QSize clientSize;
    LayoutColor color;
};

const std::vector<WindowCase> Windows = {
    {[] { return aboutWindow(); }, "About Corvane", {470, 442}, QPalette::Button},
    {[] { return helpWindow(); }, "Ostavin Help", {632, 446}, QColor(245, 254, 197)},
};

class DialogWindow : public DialogsFixture, public testing::WithParamInterface<WindowCase> {};

TEST_P(DialogWindow, IsAHiddenStayOnTopToolWindowOfFixedSize) {
    const WindowCase& c = GetParam();
    QWidget* dialog = c.window();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle().toStdString(), c.caption);
    EXPECT_EQ(dialog->size(), c.clientSize);
    // Equal minimum and maximum sizes are what make the size fixed.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    const Qt::WindowFlags flags = dialog->windowFlags();
    // The mask compares the window type alone, leaving the hint bits out.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog->palette().color(QPalette::Window), toQColor(c.color));
}

TEST_P(DialogWindow, TheCloseBoxHidesItAndItComesBackWhereItWas) {
    QWidget* dialog = GetParam().window();
    showAndWait(dialog);
    EXPECT_EQ(dialog->frameGeometry().center(), screenCentre()) << "centred when first shown";
    dialog->move(70, 50);
    // The position is read back after the move, so the last check uses where the window actually
    // went.
    const QPoint place = dialog->pos();
    EXPECT_TRUE(dialog->close());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(refused, 0);
    showAndWait(dialog);
    EXPECT_EQ(dialog->pos(), place);
}

INSTANTIATE_TEST_SUITE_P(AboutAndHelp, DialogWindow, testing::ValuesIn(Windows),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                             // Names follow the order of Windows, so reordering it mislabels the
                             // tests.
                             return info.index == 0 ? "About" : "Help";
                         });

} // namespace

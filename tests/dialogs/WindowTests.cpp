#include "DialogsFixture.h"

#include "platform/widgets/Colors.h"

#include <functional>

namespace {

struct WindowCase {
    std::function<QWidget*()> Window; // made anew for each test
    std::string Caption;
    QSize ClientSize;
    LayoutColor Color;
};

const std::vector<WindowCase> Windows = {
    {[] { return aboutWindow(); }, "About Corvane", {470, 442}, QPalette::Button},
    {[] { return helpWindow(); }, "Ostavin Help", {632, 446}, QColor(245, 254, 197)},
};

class DialogWindow : public DialogsFixture, public testing::WithParamInterface<WindowCase> {};

TEST_P(DialogWindow, IsAHiddenStayOnTopToolWindowOfFixedSize) {
    const WindowCase& c = GetParam();
    QWidget* form = c.Window();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->windowTitle().toStdString(), c.Caption);
    EXPECT_EQ(form->size(), c.ClientSize);
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form->palette().color(QPalette::Window), ToQColor(c.Color));
}

TEST_P(DialogWindow, TheCloseBoxHidesItAndItComesBackWhereItWas) {
    QWidget* form = GetParam().Window();
    ShowAndWait(form);
    EXPECT_EQ(form->frameGeometry().center(), ScreenCentre()) << "centred when first shown";
    form->move(70, 50);
    const QPoint place = form->pos();
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Refused, 0);
    ShowAndWait(form);
    EXPECT_EQ(form->pos(), place);
}

INSTANTIATE_TEST_SUITE_P(AboutAndHelp, DialogWindow, testing::ValuesIn(Windows),
                         [](const testing::TestParamInfo<WindowCase>& info) {
                             return info.index == 0 ? "About" : "Help";
                         });

} // namespace

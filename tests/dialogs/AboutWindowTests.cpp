#include "DialogsFixture.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/StaticText.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <sstream>

namespace {

using AboutWindow = DialogsFixture;

TEST_F(AboutWindow, IsAHiddenStayOnTopToolWindowOfFixedSize) {
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(Form2->Caption(), "About Corvane");
    EXPECT_EQ(Form2->ClientWidth(), 470);
    EXPECT_EQ(Form2->ClientHeight(), 442);
    EXPECT_EQ(Form2->minimumSize(), Form2->maximumSize());
    const Qt::WindowFlags flags = Form2->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Form2->Color(), clBtnFace);
}

TEST_F(AboutWindow, ProductLinesStandRightOfTheIconFromTopToBottom) {
    struct Line {
        TStaticText* Text;
        int Top;
    };
    const std::vector<Line> lines = {
        {Form2->StaticText1, 140}, {Form2->StaticText2, 156}, {Form2->StaticText4, 172},
        {Form2->StaticText3, 196}, {Form2->StaticText5, 212},
    };
    for (const Line& line : lines) {
        EXPECT_EQ(line.Text->pos(), QPoint(132, line.Top)) << line.Text->Caption();
        EXPECT_EQ(line.Text->font().pixelSize(), 13) << line.Text->Caption();
        EXPECT_FALSE(line.Text->font().bold()) << line.Text->Caption();
        EXPECT_EQ(line.Text->focusPolicy(), Qt::NoFocus) << line.Text->Caption();
        EXPECT_FALSE(line.Text->Caption().empty());
    }
    EXPECT_EQ(Form2->StaticText1->Caption(), "Corvane: Dudivez Ostavin");
    EXPECT_EQ(Form2->StaticText2->Caption(), "Version 1.2 (Build 2643.Kestrin.1970)");
}

TEST_F(AboutWindow, ShowsTheBannerAndTheIconAtTheirNaturalSizes) {
    EXPECT_EQ(Form2->Image1->geometry(), QRect(-4, 0, 481, 133));
    EXPECT_EQ(Form2->Image1->Picture().size(), QSize(478, 128));
    EXPECT_EQ(Form2->Image1->PictureOrigin(), QPoint(0, 0));
    EXPECT_EQ(Form2->Image2->geometry(), QRect(36, 152, 64, 64));
    EXPECT_EQ(Form2->Image2->Picture().size(), QSize(64, 64));
}

TEST_F(AboutWindow, AgreeIsTheDefaultAndTheTabOrderRunsAgreeAgreementRefuse) {
    EXPECT_EQ(Form2->OKButton1->geometry(), QRect(164, 412, 301, 29));
    EXPECT_EQ(Form2->OKButton1->Caption(), "Yes I Agree. [OK]");
    EXPECT_TRUE(Form2->OKButton1->Default());
    EXPECT_TRUE(Form2->OKButton1->font().bold());
    EXPECT_EQ(Form2->Button1->geometry(), QRect(8, 412, 153, 29));
    EXPECT_EQ(Form2->Button1->Caption(), "No. I Don't Agree.");
    EXPECT_FALSE(Form2->Button1->Default());
    EXPECT_FALSE(Form2->Button1->font().bold());

    ShowAndWait(Form2);
    Form2->OKButton1->setFocus();
    QTest::keyClick(Form2->OKButton1, Qt::Key_Tab);
    EXPECT_EQ(Form2->focusWidget(), Form2->Memo1);
    QTest::keyClick(Form2->Memo1, Qt::Key_Tab);
    EXPECT_EQ(Form2->focusWidget(), Form2->Button1);
}

TEST_F(AboutWindow, TheAgreementIsReadOnlyWrappedAndScrollsVertically) {
    const TMemo* memo = Form2->Memo1;
    EXPECT_EQ(memo->geometry(), QRect(4, 236, 465, 169));
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->font().pixelSize(), 12);
    EXPECT_NE(memo->toolTip().indexOf("Agreement"), -1) << memo->toolTip().toStdString();
}

TEST_F(AboutWindow, TheAgreementIsTheWholeEmbeddedText) {
    std::istringstream text(Form2->Memo1->Text());
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    std::size_t characters = 0, longest = 0;
    for (const std::string& line : lines) {
        characters += line.size();
        longest = std::max(longest, line.size());
    }
    EXPECT_EQ(Form2->Memo1->LineCount(), 142);
    ASSERT_EQ(lines.size(), 142u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ""), 26);
    EXPECT_EQ(characters, 7865u);
    EXPECT_EQ(longest, 94u);
    EXPECT_EQ(lines.front(), "DUDIVEZ OSTAVIN END-USER LICENSE AGREEMENT");
    EXPECT_NE(lines.back().find("owners."), std::string::npos) << lines.back();
}

TEST_F(AboutWindow, TheKeyboardSelectsAndScrollsTheAgreementButCannotChangeIt) {
    ShowAndWait(Form2);
    TMemo* memo = Form2->Memo1;
    ASSERT_TRUE(Eventually([&] { return Form2->focusWidget() == memo; }));
    const std::string before = memo->Text();
    for (int key : {Qt::Key_X, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return})
        QTest::keyClick(memo, Qt::Key(key));
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo->Text(), before);

    QTest::keyClick(memo, Qt::Key_PageDown);
    QTest::keyClick(memo, Qt::Key_PageDown);
    EXPECT_GT(memo->verticalScrollBar()->value(), 0);
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(memo->textCursor().hasSelection());
}

TEST_F(AboutWindow, PaintingTheWindowGivesTheFocusBackToTheAgreement) {
    ShowAndWait(Form2);
    ASSERT_TRUE(Eventually([&] { return Form2->focusWidget() == Form2->Memo1; }));

    // Moving the focus repaints the button alone: the focus stays where it was put.
    PaintCounter button(Form2->OKButton1);
    Form2->OKButton1->setFocus();
    ASSERT_TRUE(Eventually([&] { return button.Paints > 0; }));
    EXPECT_EQ(Form2->focusWidget(), Form2->OKButton1);

    // Uncovering the window repaints it whole.
    Form2->update();
    ASSERT_TRUE(Eventually([&] { return Form2->focusWidget() == Form2->Memo1; }));
}

TEST_F(AboutWindow, AgreeingHidesTheWindowWhichComesBackAsItWasLeft) {
    ShowAndWait(Form2);
    EXPECT_EQ(Form2->frameGeometry().center(), ScreenCentre()) << "centred when first shown";
    Form2->move(40, 30);
    const QPoint place = Form2->pos();
    Form2->Memo1->verticalScrollBar()->setValue(20);
    const int scrolled = Form2->Memo1->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);

    QTest::mouseClick(Form2->OKButton1, Qt::LeftButton);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(TheApplication.Terminated());

    ShowAndWait(Form2);
    EXPECT_EQ(Form2->pos(), place);
    EXPECT_EQ(Form2->Memo1->verticalScrollBar()->value(), scrolled);
}

TEST_F(AboutWindow, TheCloseBoxHidesTheWindowAndTheProgramGoesOn) {
    ShowAndWait(Form2);
    EXPECT_TRUE(Form2->close());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(TheApplication.Terminated());
    ShowAndWait(Form2);
    EXPECT_TRUE(Form2->isVisible());
}

TEST_F(AboutWindow, RefusingEndsTheProgramThoughTheMainWindowStaysOpen) {
    QTimer::singleShot(0, [&] {
        ShowAndWait(Form2);
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    });
    // Should the refusal not end the loop, this does, and the test fails.
    QTimer safety;
    bool timedOut = false;
    safety.callOnTimeout([&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    safety.start(5000);
    TheApplication.Run();
    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(TheApplication.Terminated());
}

} // namespace

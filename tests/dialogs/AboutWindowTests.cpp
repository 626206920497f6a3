#include "DialogsFixture.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/StaticText.h"

#include <QFile>
#include <QScrollBar>
#include <QTimer>

namespace {

using AboutWindow = DialogsFixture;

TEST_F(AboutWindow, ProductLinesStandRightOfTheIconInReadingOrder) {
    // From top to bottom: product, version, edition and rights, the maker's notice, contact.
    const std::vector<TStaticText*> lines = {Form2->StaticText1, Form2->StaticText2,
                                             Form2->StaticText4, Form2->StaticText3,
                                             Form2->StaticText5};
    const QRect icon = Form2->Image2->geometry();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TStaticText* line = lines[i];
        SCOPED_TRACE(line->Name);
        EXPECT_FALSE(line->Caption().empty());
        EXPECT_EQ(line->x(), lines.front()->x());
        EXPECT_GT(line->x(), icon.right());
        EXPECT_TRUE(Form2->rect().contains(line->geometry()));
        if (i > 0)
            EXPECT_GT(line->y(), lines[i - 1]->geometry().bottom()) << "below the line before";
        EXPECT_EQ(line->font().pixelSize(), 13);
        EXPECT_FALSE(line->font().bold());
        EXPECT_EQ(line->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(Form2->StaticText1->Caption(), "Corvane: Dudivez Ostavin");
    EXPECT_EQ(Form2->StaticText2->Caption(),
              "Version " OSTAVIN_VERSION " (Build 2643.Kestrin.1970)");
}

TEST_F(AboutWindow, TheBannerSpansTheTopAndTheIconStandsBelowItAtItsNaturalSize) {
    const TImage* banner = Form2->Image1;
    const TImage* icon = Form2->Image2;
    ASSERT_FALSE(banner->Picture().isNull());
    EXPECT_EQ(banner->PictureOrigin(), QPoint(0, 0)) << "drawn from its box's corner";
    EXPECT_EQ(banner->y(), 0);
    EXPECT_LE(banner->x(), 0);
    EXPECT_GE(banner->x() + banner->Picture().width(), Form2->ClientWidth());
    EXPECT_TRUE(
        QRect(QPoint(), banner->size()).contains(QRect(QPoint(), banner->Picture().size())));
    EXPECT_EQ(icon->size(), icon->Picture().size());
    EXPECT_EQ(icon->Picture().size(), QSize(64, 64));
    EXPECT_GE(icon->y(), banner->Picture().height());
}

TEST_F(AboutWindow, TheAnswersStandSideBySideUnderTheAgreement) {
    const TButton* agree = Form2->OKButton1;
    const TButton* refuse = Form2->Button1;
    EXPECT_EQ(agree->Caption(), "Yes I Agree. [OK]");
    EXPECT_EQ(refuse->Caption(), "No. I Don't Agree.");
    EXPECT_TRUE(agree->font().bold());
    EXPECT_FALSE(refuse->font().bold());
    EXPECT_EQ(agree->y(), refuse->y());
    EXPECT_EQ(agree->height(), refuse->height());
    EXPECT_GT(agree->x(), refuse->geometry().right());
    EXPECT_GT(agree->width(), refuse->width());
    EXPECT_GT(agree->y(), Form2->Memo1->geometry().bottom());
    EXPECT_TRUE(Form2->rect().contains(agree->geometry() | refuse->geometry()));
}

TEST_F(AboutWindow, TheAgreementIsReadOnlyWrappedAndScrollsVerticallyBelowTheProductLines) {
    const TMemo* memo = Form2->Memo1;
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->font().pixelSize(), 12);
    EXPECT_NE(memo->toolTip().indexOf("Agreement"), -1) << memo->toolTip().toStdString();
    EXPECT_TRUE(Form2->rect().contains(memo->geometry()));
    for (const TStaticText* line : ControlsOf<TStaticText>(Form2))
        EXPECT_GT(memo->y(), line->geometry().bottom()) << line->Name;
}

// Lines of a text, whatever ends them.
std::vector<std::string> Lines(const QString& text) {
    std::vector<std::string> lines;
    for (const QString& line : QString(text).replace("\r\n", "\n").split('\n'))
        lines.push_back(line.toStdString());
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

TEST_F(AboutWindow, TheAgreementIsTheWholeEmbeddedText) {
    QFile resource(":/dialogs/Agreement.txt");
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const std::vector<std::string> agreement = Lines(QString::fromLatin1(resource.readAll()));
    ASSERT_GT(agreement.size(), 100u);
    EXPECT_EQ(Lines(QString::fromLatin1(Form2->Memo1->Text().c_str())), agreement);
    EXPECT_EQ(Form2->Memo1->LineCount(), int(agreement.size()));
}

TEST_F(AboutWindow, TheKeyboardSelectsAndScrollsTheAgreementButCannotChangeIt) {
    ShowActive(Form2);
    TMemo* memo = Form2->Memo1;
    ASSERT_EQ(Form2->focusWidget(), memo);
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

TEST_F(AboutWindow, AgreeingHidesTheWindowWhichComesBackAsItWasLeft) {
    ShowAndWait(Form2);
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

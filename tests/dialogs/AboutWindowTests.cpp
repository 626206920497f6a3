#include "DialogsFixture.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Memo.h"
#include "platform/widgets/StaticText.h"

#include <QFile>
#include <QScrollBar>
#include <QTimer>

namespace {

using AboutWindowTest = DialogsFixture;

TEST_F(AboutWindowTest, ProductLinesStandRightOfTheIconInReadingOrder) {
    // From top to bottom: product, version, edition and rights, the maker's notice, contact.
    const std::vector<TStaticText*> lines = {
        aboutWindow()->productLine, aboutWindow()->versionLine, aboutWindow()->editionLine,
        aboutWindow()->copyrightLine, aboutWindow()->supportLine};
    const QRect icon = aboutIcon()->geometry();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TStaticText* line = lines[i];
        SCOPED_TRACE(line->Name);
        EXPECT_FALSE(line->Caption().empty());
        EXPECT_EQ(line->x(), lines.front()->x());
        EXPECT_GT(line->x(), icon.right());
        EXPECT_TRUE(aboutWindow()->rect().contains(line->geometry()));
        if (i > 0)
            EXPECT_GT(line->y(), lines[i - 1]->geometry().bottom()) << "below the line before";
        EXPECT_EQ(line->font().pixelSize(), 13);
        EXPECT_FALSE(line->font().bold());
        EXPECT_EQ(line->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(aboutWindow()->productLine->Caption(), "Corvane: Dudivez Ostavin");
    EXPECT_EQ(aboutWindow()->versionLine->Caption(),
              "Version " OSTAVIN_VERSION " (Build 2643.Kestrin.1970)");
}

TEST_F(AboutWindowTest, TheBannerSpansTheTopAndTheIconStandsBelowItAtItsNaturalSize) {
    const TImage* banner = aboutBanner();
    const TImage* icon = aboutIcon();
    ASSERT_FALSE(banner->Picture().isNull());
    EXPECT_EQ(banner->PictureOrigin(), QPoint(0, 0)) << "drawn from its box's corner";
    EXPECT_EQ(banner->y(), 0);
    EXPECT_LE(banner->x(), 0);
    EXPECT_GE(banner->x() + banner->Picture().width(), aboutWindow()->ClientWidth());
    EXPECT_TRUE(
        QRect(QPoint(), banner->size()).contains(QRect(QPoint(), banner->Picture().size())));
    EXPECT_EQ(icon->size(), icon->Picture().size());
    EXPECT_EQ(icon->Picture().size(), QSize(64, 64));
    EXPECT_GE(icon->y(), banner->Picture().height());
}

TEST_F(AboutWindowTest, TheAnswersStandSideBySideUnderTheAgreement) {
    const TButton* agree = agreeButton();
    const TButton* refuse = refuseButton();
    EXPECT_EQ(agree->Caption(), "Yes I Agree. [OK]");
    EXPECT_EQ(refuse->Caption(), "No. I Don't Agree.");
    EXPECT_TRUE(agree->font().bold());
    EXPECT_FALSE(refuse->font().bold());
    EXPECT_EQ(agree->y(), refuse->y());
    EXPECT_EQ(agree->height(), refuse->height());
    EXPECT_GT(agree->x(), refuse->geometry().right());
    EXPECT_GT(agree->width(), refuse->width());
    EXPECT_GT(agree->y(), agreement()->geometry().bottom());
    EXPECT_TRUE(aboutWindow()->rect().contains(agree->geometry() | refuse->geometry()));
}

TEST_F(AboutWindowTest, TheAgreementIsReadOnlyWrappedAndScrollsVerticallyBelowTheProductLines) {
    const TMemo* memo = agreement();
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->font().pixelSize(), 12);
    EXPECT_NE(memo->toolTip().indexOf("Agreement"), -1) << memo->toolTip().toStdString();
    EXPECT_TRUE(aboutWindow()->rect().contains(memo->geometry()));
    for (const TStaticText* line : ControlsOf<TStaticText>(aboutWindow()))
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

TEST_F(AboutWindowTest, TheAgreementIsTheWholeEmbeddedText) {
    QFile resource(":/dialogs/Agreement.txt");
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const std::vector<std::string> embedded = Lines(QString::fromLatin1(resource.readAll()));
    ASSERT_GT(embedded.size(), 100u);
    EXPECT_EQ(Lines(QString::fromLatin1(agreement()->Text().c_str())), embedded);
    EXPECT_EQ(agreement()->LineCount(), int(embedded.size()));
}

TEST_F(AboutWindowTest, TheKeyboardSelectsAndScrollsTheAgreementButCannotChangeIt) {
    ShowActive(aboutWindow());
    TMemo* memo = agreement();
    ASSERT_EQ(aboutWindow()->focusWidget(), memo);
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

TEST_F(AboutWindowTest, AgreeingHidesTheWindowWhichComesBackAsItWasLeft) {
    ShowAndWait(aboutWindow());
    aboutWindow()->move(40, 30);
    const QPoint place = aboutWindow()->pos();
    agreement()->verticalScrollBar()->setValue(20);
    const int scrolled = agreement()->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);

    QTest::mouseClick(agreeButton(), Qt::LeftButton);
    EXPECT_FALSE(aboutWindow()->isVisible());
    EXPECT_FALSE(TheApplication.Terminated());

    ShowAndWait(aboutWindow());
    EXPECT_EQ(aboutWindow()->pos(), place);
    EXPECT_EQ(agreement()->verticalScrollBar()->value(), scrolled);
}

TEST_F(AboutWindowTest, RefusingEndsTheProgramThoughTheMainWindowStaysOpen) {
    QTimer::singleShot(0, [&] {
        ShowAndWait(aboutWindow());
        QTest::mouseClick(refuseButton(), Qt::LeftButton);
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

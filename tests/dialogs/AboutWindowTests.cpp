/*
 * Tests the About window that DialogsFixture builds: where the product lines, banner, icon,
 * agreement and answer buttons stand, that the agreement matches the embedded text and stays
 * read-only, and what agreeing and refusing do. Each test reaches the widgets through the
 * fixture's free accessors, which read theDialogWindows, so they work only inside a DialogsFixture
 * test. Geometry is compared in the window's client coordinates, and tests that look at pictures
 * show the window first because pictures are decoded as it shows.
 */
#include "DialogsFixture.h"

#include <QFile>
#include <QScrollBar>
#include <QTimer>

namespace {

using AboutWindowTest = DialogsFixture;

// Lets the expected texts be written as narrow literals and compared as std::string, so a failure
// prints both texts readably.
std::string latin1(const QString& text) {
    return text.toLatin1().toStdString();
}

// From top to bottom: product, version, edition and rights, the maker's notice, contact.
std::vector<QLabel*> productLines() {
    return {aboutWindow()->productLine, aboutWindow()->versionLine, aboutWindow()->editionLine,
            aboutWindow()->copyrightLine, aboutWindow()->supportLine};
}

TEST_F(AboutWindowTest, ProductLinesStandRightOfTheIconInReadingOrder) {
    const std::vector<QLabel*> lines = productLines();
    const QRect icon = aboutIcon()->geometry();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QLabel* line = lines[i];
        SCOPED_TRACE(line->objectName().toStdString());
        EXPECT_FALSE(line->text().isEmpty());
        // Every line shares the first line's left edge, so they form one column to the right of
        // the icon.
        EXPECT_EQ(line->x(), lines.front()->x());
        EXPECT_GT(line->x(), icon.right());
        EXPECT_TRUE(aboutWindow()->rect().contains(line->geometry()));
        if (i > 0) {
            // QRect::bottom() is the last pixel row (top + height - 1), so a line at y 20 and 15
            // high ends at 34 and the next must start at 35 or lower.
            EXPECT_GT(line->y(), lines[i - 1]->geometry().bottom()) << "below the line before";
        }
        EXPECT_EQ(line->font().pixelSize(), 13);
        EXPECT_FALSE(line->font().bold());
        EXPECT_EQ(line->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(latin1(aboutWindow()->productLine->text()), "Corvane: Dudivez Ostavin");
    // OSTAVIN_VERSION is pasted in by literal concatenation, so the expected text follows the
    // build's version.
    EXPECT_EQ(latin1(aboutWindow()->versionLine->text()),
              "Version " OSTAVIN_VERSION " (Build 2643.Kestrin.1970)");
}

TEST_F(AboutWindowTest, TheBannerSpansTheTopAndTheIconStandsBelowItAtItsNaturalSize) {
    aboutWindow()->show(); // pictures are decoded as their window shows
    const QLabel* banner = aboutBanner();
    const QLabel* icon = aboutIcon();
    ASSERT_FALSE(banner->pixmap().isNull());
    EXPECT_EQ(banner->alignment(), Qt::AlignLeft | Qt::AlignTop) << "drawn from its box's corner";
    EXPECT_EQ(banner->y(), 0);
    // The banner may start left of the window but must reach its right edge: x plus the pixmap's
    // width is at least the window's width.
    EXPECT_LE(banner->x(), 0);
    EXPECT_GE(banner->x() + banner->pixmap().width(), aboutWindow()->width());
    // Both rectangles start at the label's origin, so this checks the label's box holds the whole
    // picture drawn from its corner.
    EXPECT_TRUE(QRect(QPoint(), banner->size()).contains(QRect(QPoint(), banner->pixmap().size())));
    EXPECT_EQ(icon->size(), icon->pixmap().size());
    EXPECT_EQ(icon->pixmap().size(), QSize(64, 64));
    // Measured against the banner picture's height, not its label's, since the picture is what the
    // icon must clear.
    EXPECT_GE(icon->y(), banner->pixmap().height());
}

TEST_F(AboutWindowTest, TheAnswersStandSideBySideUnderTheAgreement) {
    const DialogButton* agree = agreeButton();
    const DialogButton* refuse = refuseButton();
    EXPECT_EQ(latin1(agree->text()), "Yes I Agree. [OK]");
    EXPECT_EQ(latin1(refuse->text()), "No. I Don't Agree.");
    EXPECT_TRUE(agree->font().bold());
    EXPECT_FALSE(refuse->font().bold());
    EXPECT_EQ(agree->y(), refuse->y());
    EXPECT_EQ(agree->height(), refuse->height());
    // Refuse stands on the left, and the wider Agree on the right.
    EXPECT_GT(agree->x(), refuse->geometry().right());
    EXPECT_GT(agree->width(), refuse->width());
    EXPECT_GT(agree->y(), agreement()->geometry().bottom());
    EXPECT_TRUE(aboutWindow()->rect().contains(agree->geometry() | refuse->geometry()));
}

TEST_F(AboutWindowTest, TheAgreementIsReadOnlyWrappedAndScrollsVerticallyBelowTheProductLines) {
    const AgreementText* memo = agreement();
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->font().pixelSize(), 12);
    EXPECT_NE(memo->toolTip().indexOf("Agreement"), -1) << memo->toolTip().toStdString();
    EXPECT_TRUE(aboutWindow()->rect().contains(memo->geometry()));
    for (const QLabel* line : productLines())
        EXPECT_GT(memo->y(), line->geometry().bottom()) << line->objectName().toStdString();
}

// Lines of a text, whatever ends them.
std::vector<std::string> lines(const QString& text) {
    std::vector<std::string> lines;
    // CRLF is turned into LF before splitting, so "a\r\nb" and "a\nb" both give {"a", "b"}.
    for (const QString& line : QString(text).replace("\r\n", "\n").split('\n'))
        lines.push_back(line.toStdString());
    // Only one trailing empty entry is dropped, so "a\nb\n" gives {"a", "b"} while "a\n\n" keeps
    // {"a", ""}.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

TEST_F(AboutWindowTest, TheAgreementIsTheWholeEmbeddedText) {
    QFile resource(":/dialogs/Agreement.txt");
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    const std::vector<std::string> embedded = lines(QString::fromLatin1(resource.readAll()));
    // Guards against a resource that reads as empty or nearly so, which would make the comparison
    // below pass trivially.
    ASSERT_GT(embedded.size(), 100u);
    EXPECT_EQ(lines(agreement()->toPlainText()), embedded);
    // One block per line shows the widget holds no extra empty block beyond the lines compared.
    EXPECT_EQ(agreement()->blockCount(), int(embedded.size()));
}

TEST_F(AboutWindowTest, TheKeyboardSelectsAndScrollsTheAgreementButCannotChangeIt) {
    showActive(aboutWindow());
    AgreementText* memo = agreement();
    // The agreement must take the keyboard on opening, or the keys below would go elsewhere and
    // prove nothing.
    ASSERT_EQ(aboutWindow()->focusWidget(), memo);
    const QString before = memo->toPlainText();
    for (int key : {Qt::Key_X, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return})
        QTest::keyClick(memo, Qt::Key(key));
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    // Typing, deleting, Return and Ctrl+V pasting all leave the text as it was.
    EXPECT_EQ(memo->toPlainText(), before);

    QTest::keyClick(memo, Qt::Key_PageDown);
    QTest::keyClick(memo, Qt::Key_PageDown);
    EXPECT_GT(memo->verticalScrollBar()->value(), 0);
    QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier);
    // Shift+Down still makes a selection, so read-only blocks edits but not selecting for copying.
    EXPECT_TRUE(memo->textCursor().hasSelection());
}

TEST_F(AboutWindowTest, AgreeingHidesTheWindowWhichComesBackAsItWasLeft) {
    showAndWait(aboutWindow());
    aboutWindow()->move(40, 30);
    // The position is read back, not assumed to be (40, 30), so the check compares against where
    // the window actually stands.
    const QPoint place = aboutWindow()->pos();
    agreement()->verticalScrollBar()->setValue(20);
    // setValue clamps to the scroll bar's range, so the value actually taken is the one kept; the
    // ASSERT needs the text long enough to scroll.
    const int scrolled = agreement()->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);

    QTest::mouseClick(agreeButton(), Qt::LeftButton);
    EXPECT_FALSE(aboutWindow()->isVisible());
    // Agreeing only hides the window; it never asks for the program to end.
    EXPECT_EQ(refused, 0);

    showAndWait(aboutWindow());
    EXPECT_EQ(aboutWindow()->pos(), place);
    EXPECT_EQ(agreement()->verticalScrollBar()->value(), scrolled);
}

// The owner of the windows ends the program on it (see ProgramWindows).
TEST_F(AboutWindowTest, RefusingAsksOnceForTheProgramToEnd) {
    showAndWait(aboutWindow());
    QTest::mouseClick(refuseButton(), Qt::LeftButton);
    // The request may arrive after the click returns, so it is polled for; the check after it
    // requires exactly one request, not several.
    EXPECT_TRUE(eventually([&] { return refused > 0; }));
    EXPECT_EQ(refused, 1);
}

} // namespace

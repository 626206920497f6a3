/*
 * Tests the Help window: the centred calculator picture, the connector strokes that join labels to
 * parts of the picture and are drawn over it, the labels' captions, fonts and sizes, the wrapped
 * introduction, the column of buttons, and the About button handing over to the About window.
 * Helpers turn the window into client-pixel geometry: drawnPicture adds pictureOrigin to the
 * picture label's position, stroke reads a connector from its own grabbed painting, connectors
 * walks the HelpControls table through member pointers, and labels keeps the direct QLabel
 * children that have text.
 */
#include "DialogsFixture.h"

#include "Pixels.h"

#include "dialogs/ArrowLine.h"

#include <QImage>

namespace {

using HelpWindowTest = DialogsFixture;

// Where the picture of the calculator is drawn, in client pixels.
QRect drawnPicture() {
    // The picture may sit inside a larger label box, so its drawn place is the label's position
    // plus pictureOrigin, with the pixmap's size.
    return QRect(helpPicture()->pos() + pictureOrigin(*helpPicture()),
                 helpPicture()->pixmap().size());
}

TEST_F(HelpWindowTest, ThePictureOfTheCalculatorIsCentredInItsBox) {
    helpWindow()->show(); // pictures are decoded as their window shows
    const QLabel* image = helpPicture();
    ASSERT_FALSE(image->pixmap().isNull());
    const QSize margins = image->size() - image->pixmap().size();
    // Half of each margin on either side, rounded down: a label 200 wide holding a 151-wide
    // picture leaves 49, so the origin's x is 24.
    EXPECT_EQ(pictureOrigin(*image), QPoint(margins.width() / 2, margins.height() / 2));
    EXPECT_TRUE(image->geometry().contains(drawnPicture()));
    EXPECT_TRUE(helpWindow()->rect().contains(image->geometry()));
}

// A connector's stroke in client pixels, first to last pixel painted, from its own painting;
// null unless it is one plain black one-pixel stroke.
QLine stroke(ArrowLine* line) {
    // grab() paints the connector on its own, so only its pixels are looked at, not the picture
    // under it.
    const QImage painted = line->grab().toImage();
    const PixelCount black = findPixels(painted, [](QColor c) { return c == QColor(0, 0, 0); });
    const QRect bounds = black.bounds;
    // The black pixels must fill their bounding rectangle exactly, and that rectangle must be one
    // pixel thick. A 30-pixel horizontal stroke gives bounds 30×1 and a count of 30, so it passes;
    // an arrow head widens the bounds to, say, 30×5 without filling all 150 pixels, so it fails.
    if (black.count == 0 || black.count != bounds.width() * bounds.height() ||
        (bounds.width() != 1 && bounds.height() != 1))
        return {};
    // Shifted by the connector's position into client pixels. bottomRight is the last painted
    // pixel, so both ends are inclusive.
    return QLine(line->pos() + bounds.topLeft(), line->pos() + bounds.bottomRight());
}

// The connectors, in the order they were made.
std::vector<ArrowLine*> connectors() {
    std::vector<ArrowLine*> lines;
    // HelpControls holds variants, and only HelpLineLayout entries describe connectors. Their
    // control is a pointer to a member, applied to the window with ->*, so the order follows the
    // table.
    for (const HelpControlLayout& layout : HelpControls)
        if (const auto* line = std::get_if<HelpLineLayout>(&layout))
            lines.push_back(helpWindow()->*line->control);
    return lines;
}

// The labels that name the parts, and the words around them: the window's texts.
std::vector<QLabel*> labels() {
    std::vector<QLabel*> labels;
    for (QLabel* label : controlsOf<QLabel>(helpWindow()))
        if (!label->text().isEmpty()) labels.push_back(label);
    return labels;
}

std::string nameOf(const QObject* control) {
    return control->objectName().toStdString();
}

QRect covering(const QLine& stroke) {
    // normalized() gives a valid rectangle whichever end comes first, and it covers both end
    // pixels.
    return QRect(stroke.p1(), stroke.p2()).normalized();
}

// Each connector is a plain stroke without heads, and connectors lead from a label to the
// part of the picture it names: one end of every stroke lies on the picture or on another
// stroke, the other next to a label or on another stroke.
TEST_F(HelpWindowTest, ConnectorsLeadFromTheLabelsToThePicture) {
    helpWindow()->show(); // pictures are decoded as their window shows
    // Pixels between a label's box and the stroke that starts at it; a label takes the size of
    // its text, which differs a little from face to face.
    constexpr int NextTo = 10;
    const std::vector<ArrowLine*> lines = connectors();
    const std::vector<QLabel*> shown = labels();
    ASSERT_EQ(lines.size(), 11u);
    // More labels than connectors, because the introduction and the bracketed notes point at
    // nothing.
    ASSERT_EQ(shown.size(), 12u);
    std::map<ArrowLine*, QLine> strokes;
    for (ArrowLine* line : lines) {
        strokes[line] = stroke(line);
        EXPECT_FALSE(strokes[line].isNull()) << nameOf(line) << ": not a plain black stroke";
    }
    // A stroke's own rectangle is left out, or each end would trivially lie "on a stroke".
    // Counting other strokes lets a connector bend by meeting a second stroke.
    const auto onOtherStroke = [&](ArrowLine* self, QPoint end) {
        return std::any_of(strokes.begin(), strokes.end(), [&](const auto& other) {
            return other.first != self && covering(other.second).contains(end);
        });
    };
    const auto nextToLabel = [&](QPoint end) {
        return std::any_of(shown.begin(), shown.end(), [&](QLabel* label) {
            // The label's box grows by NextTo on every side, so an end up to 10 pixels outside it
            // still counts.
            return label->geometry().adjusted(-NextTo, -NextTo, NextTo, NextTo).contains(end);
        });
    };
    for (const auto& [line, stroke] : strokes) {
        const auto joins = [&](QPoint toPicture, QPoint toLabel) {
            return (drawnPicture().contains(toPicture) || onOtherStroke(line, toPicture)) &&
                   (nextToLabel(toLabel) || onOtherStroke(line, toLabel));
        };
        // Both orientations are tried, since stroke() orders its ends by position, not from label
        // to picture.
        EXPECT_TRUE(joins(stroke.p1(), stroke.p2()) || joins(stroke.p2(), stroke.p1()))
            << nameOf(line) << " joins nothing";
    }
}

TEST_F(HelpWindowTest, ConnectorsAreDrawnOverThePicture) {
    // Waiting until the window is exposed makes the grab below show it as painted on screen,
    // picture and connectors together.
    showAndWait(helpWindow());
    const QImage window = helpWindow()->grab().toImage();
    int crossing = 0;
    for (ArrowLine* line : connectors()) {
        // Only the part of a stroke that lies over the picture is checked. A stroke that never
        // crosses it gives an empty rectangle and adds nothing.
        const QRect over = covering(stroke(line)) & drawnPicture();
        for (int y = over.top(); y <= over.bottom(); ++y)
            for (int x = over.left(); x <= over.right(); ++x) {
                ++crossing;
                // If the picture were painted after a connector, these pixels would take the
                // picture's colours instead of black.
                EXPECT_EQ(window.pixelColor(x, y), QColor(0, 0, 0))
                    << nameOf(line) << " at " << x << "," << y;
            }
    }
    // Requires enough overlapping pixels in all that the check cannot pass with the connectors
    // barely touching the picture.
    EXPECT_GT(crossing, 100);
}

TEST_F(HelpWindowTest, LabelsNameThePartsInTheirFontsBesideThePicture) {
    struct LabelCase {
        QLabel* label;
        std::string caption;
        int pixelSize;
        bool bold;
    };
    const std::vector<LabelCase> labels = {
        {helpWindow()->exitLabel, "Exit", 16, true},
        {helpWindow()->rollLabel, "Show/Hide Keypad", 16, true},
        {helpWindow()->menuLabel, "Menu", 16, true},
        {helpWindow()->minimizeLabel, "Minimize", 16, true},
        {helpWindow()->keypadLabel, "Keypad", 16, true},
        {helpWindow()->displayLabel, "Data Display", 16, true},
        {helpWindow()->displayMenuNote, "(Right Mouse Click Shows Menu)", 13, false},
        {helpWindow()->copyLabel, "Copy Value to Clipboard", 11, true},
        {helpWindow()->pasteLabel, "Paste Value from Clipboard", 11, true},
        {helpWindow()->memoryLabel, "Memory Buttons", 11, true},
        {helpWindow()->rollWheelNote, "(Also works with Mouse Wheel)", 9, false},
    };
    for (const LabelCase& c : labels) {
        EXPECT_EQ(c.label->text().toStdString(), c.caption);
        EXPECT_EQ(c.label->font().pixelSize(), c.pixelSize) << c.caption;
        EXPECT_EQ(c.label->font().bold(), c.bold) << c.caption;
        const QFontMetrics metrics(c.label->font());
        // Each label's box is exactly its text's advance by the font's height, so it is fitted to
        // its caption.
        EXPECT_EQ(c.label->size(),
                  QSize(metrics.horizontalAdvance(c.label->text()), metrics.height()))
            << c.caption << ": the size of its text";
        EXPECT_TRUE(helpWindow()->rect().contains(c.label->geometry())) << c.caption;
        // Measured against the drawn picture, not its label box, so a label may sit in the box's
        // margin but not over the image.
        EXPECT_FALSE(c.label->geometry().intersects(drawnPicture())) << c.caption;
    }
}

TEST_F(HelpWindowTest, TheIntroductionWrapsInItsFixedBoxAboveThePicture) {
    QLabel* introduction = helpWindow()->introduction;
    EXPECT_EQ(introduction->size(), QSize(281, 97)) << "its box, not fitted to the text";
    EXPECT_TRUE(introduction->wordWrap());
    EXPECT_EQ(introduction->font().family(), "Arial");
    EXPECT_EQ(introduction->font().pixelSize(), 13);
    EXPECT_EQ(introduction->text().toStdString(),
              "Tormel's Dudivez Ostavin can be operated entirely with the keyboard by using "
              "quick key shortcuts.  By rolling up the screen, keypad efficiency is maximized.  "
              "And like a real calculator it can never be obstructed by other windows.");
    const QRect box = introduction->geometry();
    const QRect text = introduction->fontMetrics().boundingRect(
        QRect(0, 0, box.width(), 1000), Qt::TextWordWrap, introduction->text());
    EXPECT_LE(text.height(), box.height()) << "the whole text shows";
    // More than twice a line's height means the text wraps onto at least three lines.
    EXPECT_GT(text.height(), 2 * introduction->fontMetrics().height()) << "it wraps";
    EXPECT_LT(box.bottom(), helpPicture()->geometry().top());
    EXPECT_LT(box.right(), closeHelpButton()->x());
}

TEST_F(HelpWindowTest, ItsButtonsStandOneAboveTheOtherAtTheTopRight) {
    const QRect close = closeHelpButton()->geometry();
    const QRect about = helpAboutButton()->geometry();
    EXPECT_EQ(closeHelpButton()->text(), "Close Help");
    EXPECT_EQ(helpAboutButton()->text(), "About");
    EXPECT_EQ(close.size(), about.size());
    EXPECT_EQ(close.left(), about.left());
    // About stands below Close, the two the same size and aligned on their left edges.
    EXPECT_GT(about.top(), close.bottom());
    EXPECT_TRUE(helpWindow()->rect().contains(close | about));
    // No other direct child may overlap the rectangle spanning both buttons, including the gap
    // between them.
    for (QWidget* other : controlsOf<QWidget>(helpWindow()))
        if (other != closeHelpButton() && other != helpAboutButton()) {
            EXPECT_FALSE(other->geometry().intersects(close | about)) << nameOf(other);
        }
}

TEST_F(HelpWindowTest, AboutPassesOnToTheAboutWindowWhoseClosingLeavesHelpHidden) {
    showAndWait(helpWindow());
    QTest::mouseClick(helpAboutButton(), Qt::LeftButton);
    // Help hides as About opens, so only one of the two shows at a time.
    EXPECT_FALSE(helpWindow()->isVisible());
    EXPECT_TRUE(aboutWindow()->isVisible());

    QTest::mouseClick(agreeButton(), Qt::LeftButton);
    EXPECT_FALSE(aboutWindow()->isVisible());
    // Agreeing closes About without bringing Help back.
    EXPECT_FALSE(helpWindow()->isVisible());
}

} // namespace

#include "DialogsFixture.h"

#include "RecordingCanvas.h"

#include "components/line.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

#include <QImage>

namespace {

using HelpWindowTest = DialogsFixture;

// Where the picture of the calculator is drawn, in client pixels.
QRect DrawnPicture() {
    return QRect(helpPicture()->pos() + helpPicture()->PictureOrigin(),
                 helpPicture()->Picture().size());
}

TEST_F(HelpWindowTest, ThePictureOfTheCalculatorIsCentredInItsBox) {
    const TImage* image = helpPicture();
    ASSERT_FALSE(image->Picture().isNull());
    const QSize margins = image->size() - image->Picture().size();
    EXPECT_EQ(image->PictureOrigin(), QPoint(margins.width() / 2, margins.height() / 2));
    EXPECT_TRUE(image->geometry().contains(DrawnPicture()));
    EXPECT_TRUE(helpWindow()->rect().contains(image->geometry()));
}

// A connector's stroke in client pixels, first to last pixel painted, from its drawing; null
// unless it is one plain black one-pixel stroke.
QLine Stroke(TLine* line) {
    RecordingCanvas canvas;
    line->PaintOn(canvas);
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    if (canvas.Calls.size() != 2 ||
        std::sscanf(canvas.Calls[0].c_str(), "MoveTo(%d,%d)", &fromX, &fromY) != 2 ||
        std::sscanf(canvas.Calls[1].c_str(), "LineTo(%d,%d)", &toX, &toY) != 2 ||
        canvas.Calls[1].find("pen 000000/1") == std::string::npos || (fromX != toX && fromY != toY))
        return {};
    // The pen stops one pixel short of the point it draws to.
    const QPoint last = fromX == toX ? QPoint(toX, toY - 1) : QPoint(toX - 1, toY);
    return QLine(line->pos() + QPoint(fromX, fromY), line->pos() + last);
}

QRect Covering(const QLine& stroke) {
    return QRect(stroke.p1(), stroke.p2()).normalized();
}

// Each connector is a plain stroke without heads, and connectors lead from a label to the
// part of the picture it names: one end of every stroke lies on the picture or on another
// stroke, the other next to a label or on another stroke.
TEST_F(HelpWindowTest, ConnectorsLeadFromTheLabelsToThePicture) {
    // Pixels between a label's box and the stroke that starts at it; a label takes the size of
    // its text, which differs a little from face to face.
    constexpr int NextTo = 10;
    const std::vector<TLine*> lines = ControlsOf<TLine>(helpWindow());
    const std::vector<TLabel*> labels = ControlsOf<TLabel>(helpWindow());
    ASSERT_EQ(lines.size(), 11u);
    std::map<TLine*, QLine> strokes;
    for (TLine* line : lines) {
        strokes[line] = Stroke(line);
        EXPECT_FALSE(strokes[line].isNull()) << line->Name << ": not a plain black stroke";
        EXPECT_FALSE(line->Arrow1() || line->Arrow2()) << line->Name;
        EXPECT_EQ(line->ArrowFactor(), 3) << line->Name;
    }
    const auto onOtherStroke = [&](TLine* self, QPoint end) {
        return std::any_of(strokes.begin(), strokes.end(), [&](const auto& other) {
            return other.first != self && Covering(other.second).contains(end);
        });
    };
    const auto nextToLabel = [&](QPoint end) {
        return std::any_of(labels.begin(), labels.end(), [&](TLabel* label) {
            return label->geometry().adjusted(-NextTo, -NextTo, NextTo, NextTo).contains(end);
        });
    };
    for (const auto& [line, stroke] : strokes) {
        const auto joins = [&](QPoint toPicture, QPoint toLabel) {
            return (DrawnPicture().contains(toPicture) || onOtherStroke(line, toPicture)) &&
                   (nextToLabel(toLabel) || onOtherStroke(line, toLabel));
        };
        EXPECT_TRUE(joins(stroke.p1(), stroke.p2()) || joins(stroke.p2(), stroke.p1()))
            << line->Name << " joins nothing";
    }
}

TEST_F(HelpWindowTest, ConnectorsAreDrawnOverThePicture) {
    ShowAndWait(helpWindow());
    const QImage window = helpWindow()->grab().toImage();
    int crossing = 0;
    for (TLine* line : ControlsOf<TLine>(helpWindow())) {
        const QRect over = Covering(Stroke(line)) & DrawnPicture();
        for (int y = over.top(); y <= over.bottom(); ++y)
            for (int x = over.left(); x <= over.right(); ++x) {
                ++crossing;
                EXPECT_EQ(window.pixelColor(x, y), QColor(0, 0, 0))
                    << line->Name << " at " << x << "," << y;
            }
    }
    EXPECT_GT(crossing, 100);
}

TEST_F(HelpWindowTest, LabelsNameThePartsInTheirFontsBesideThePicture) {
    struct LabelCase {
        TLabel* Label;
        std::string Caption;
        int PixelSize;
        bool Bold;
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
        EXPECT_EQ(c.Label->Caption(), c.Caption);
        EXPECT_EQ(c.Label->font().pixelSize(), c.PixelSize) << c.Caption;
        EXPECT_EQ(c.Label->font().bold(), c.Bold) << c.Caption;
        EXPECT_TRUE(c.Label->AutoSize()) << c.Caption;
        EXPECT_TRUE(helpWindow()->rect().contains(c.Label->geometry())) << c.Caption;
        EXPECT_FALSE(c.Label->geometry().intersects(DrawnPicture())) << c.Caption;
    }
}

TEST_F(HelpWindowTest, TheIntroductionWrapsInItsFixedBoxAboveThePicture) {
    TLabel* introduction = helpWindow()->introduction;
    EXPECT_FALSE(introduction->AutoSize());
    EXPECT_TRUE(introduction->WordWrap());
    EXPECT_EQ(introduction->Font().Name, "Arial");
    EXPECT_EQ(introduction->font().pixelSize(), 13);
    EXPECT_EQ(introduction->Caption(),
              "Tormel's Dudivez Ostavin can be operated entirely with the keyboard by using "
              "quick key shortcuts.  By rolling up the screen, keypad efficiency is maximized.  "
              "And like a real calculator it can never be obstructed by other windows.");
    const QRect box = introduction->geometry();
    const QRect text =
        introduction->fontMetrics().boundingRect(QRect(0, 0, box.width(), 1000), Qt::TextWordWrap,
                                                 QString::fromStdString(introduction->Caption()));
    EXPECT_LE(text.height(), box.height()) << "the whole text shows";
    EXPECT_GT(text.height(), 2 * introduction->fontMetrics().height()) << "it wraps";
    EXPECT_LT(box.bottom(), helpPicture()->geometry().top());
    EXPECT_LT(box.right(), closeHelpButton()->x());
}

TEST_F(HelpWindowTest, ItsButtonsStandOneAboveTheOtherAtTheTopRight) {
    const QRect close = closeHelpButton()->geometry();
    const QRect about = helpAboutButton()->geometry();
    EXPECT_EQ(closeHelpButton()->Caption(), "Close Help");
    EXPECT_EQ(helpAboutButton()->Caption(), "About");
    EXPECT_EQ(close.size(), about.size());
    EXPECT_EQ(close.left(), about.left());
    EXPECT_GT(about.top(), close.bottom());
    EXPECT_TRUE(helpWindow()->rect().contains(close | about));
    for (QWidget* other : ControlsOf<QWidget>(helpWindow()))
        if (other != closeHelpButton() && other != helpAboutButton())
            EXPECT_FALSE(other->geometry().intersects(close | about))
                << dynamic_cast<TComponent*>(other)->Name;
}

TEST_F(HelpWindowTest, AboutPassesOnToTheAboutWindowWhoseClosingLeavesHelpHidden) {
    ShowAndWait(helpWindow());
    QTest::mouseClick(helpAboutButton(), Qt::LeftButton);
    EXPECT_FALSE(helpWindow()->isVisible());
    EXPECT_TRUE(aboutWindow()->isVisible());

    QTest::mouseClick(agreeButton(), Qt::LeftButton);
    EXPECT_FALSE(aboutWindow()->isVisible());
    EXPECT_FALSE(helpWindow()->isVisible());
}

} // namespace

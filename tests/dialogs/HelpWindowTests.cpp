#include "DialogsFixture.h"

#include "RecordingCanvas.h"

#include "components/line.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

#include <QImage>

namespace {

using HelpWindow = DialogsFixture;

TEST_F(HelpWindow, IsAHiddenPaleYellowStayOnTopToolWindowOfFixedSize) {
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_EQ(Form3->Caption(), "Ostavin Help");
    EXPECT_EQ(Form3->ClientWidth(), 632);
    EXPECT_EQ(Form3->ClientHeight(), 446);
    EXPECT_EQ(Form3->minimumSize(), Form3->maximumSize());
    const Qt::WindowFlags flags = Form3->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Form3->Color(), 12975861);
    EXPECT_EQ(Form3->palette().color(QPalette::Window), QColor(245, 254, 197));
}

TEST_F(HelpWindow, ThePictureOfTheCalculatorIsCentredInItsBox) {
    EXPECT_EQ(Form3->Image1->geometry(), QRect(160, 172, 313, 233));
    EXPECT_EQ(Form3->Image1->Picture().size(), QSize(297, 224));
    EXPECT_EQ(Form3->Image1->pos() + Form3->Image1->PictureOrigin(), QPoint(168, 176));
}

// A plain connector's stroke in client pixels, from its drawing: "x=448 y=152..192", the last
// pixel painted being one short of the line's end point.
std::string Stroke(TLine* line) {
    RecordingCanvas canvas;
    line->PaintOn(canvas);
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    if (canvas.Calls.size() != 2 ||
        std::sscanf(canvas.Calls[0].c_str(), "MoveTo(%d,%d)", &fromX, &fromY) != 2 ||
        std::sscanf(canvas.Calls[1].c_str(), "LineTo(%d,%d) pen 000000/1", &toX, &toY) != 2 ||
        canvas.Calls[1].find("pen 000000/1") == std::string::npos)
        return "not a plain black one-pixel stroke";
    const QPoint at = line->pos();
    if (fromX == toX)
        return "x=" + std::to_string(at.x() + fromX) + " y=" + std::to_string(at.y() + fromY) +
               ".." + std::to_string(at.y() + toY - 1);
    return "y=" + std::to_string(at.y() + fromY) + " x=" + std::to_string(at.x() + fromX) + ".." +
           std::to_string(at.x() + toX - 1);
}

TEST_F(HelpWindow, ConnectorsArePlainStrokesJoiningEachLabelToItsPart) {
    const std::vector<std::pair<TLine*, std::string>> strokes = {
        {Form3->Line1, "x=448 y=152..192"},  {Form3->Line4, "x=404 y=120..188"},
        {Form3->Line14, "x=180 y=148..188"}, {Form3->Line6, "x=348 y=80..228"},
        {Form3->Line13, "x=88 y=212..228"},  {Form3->Line2, "y=228 x=88..176"},
        {Form3->Line12, "y=272 x=144..188"}, {Form3->Line15, "x=88 y=294..310"},
        {Form3->Line3, "y=294 x=88..198"},   {Form3->Line11, "y=356 x=120..192"},
        {Form3->Line5, "y=324 x=344..496"},
    };
    for (const auto& [line, stroke] : strokes) {
        EXPECT_EQ(Stroke(line), stroke) << line->Name;
        EXPECT_FALSE(line->Arrow1() || line->Arrow2()) << line->Name;
        EXPECT_EQ(line->ArrowFactor(), 3) << line->Name;
    }
}

TEST_F(HelpWindow, LabelsNameThePartsInTheirFonts) {
    struct LabelCase {
        TLabel* Label;
        QPoint At;
        std::string Caption;
        int PixelSize;
        bool Bold;
    };
    const std::vector<LabelCase> labels = {
        {Form3->Label1, {436, 134}, "Exit", 16, true},
        {Form3->Label2, {4, 174}, "Show/Hide Keypad", 16, true},
        {Form3->Label3, {161, 128}, "Menu", 16, true},
        {Form3->Label4, {376, 98}, "Minimize", 16, true},
        {Form3->Label5, {500, 314}, "Keypad", 16, true},
        {Form3->Label6, {336, 42}, "Data Display", 16, true},
        {Form3->Label7, {332, 62}, "(Right Mouse Click Shows Menu)", 13, false},
        {Form3->Label8, {4, 266}, "Copy Value to Clipboard", 11, true},
        {Form3->Label9, {4, 310}, "Paste Value from Clipboard", 11, true},
        {Form3->Label10, {28, 350}, "Memory Buttons", 11, true},
        {Form3->Label11, {4, 194}, "(Also works with Mouse Wheel)", 9, false},
    };
    for (const LabelCase& c : labels) {
        EXPECT_EQ(c.Label->pos(), c.At) << c.Caption;
        EXPECT_EQ(c.Label->Caption(), c.Caption);
        EXPECT_EQ(c.Label->font().pixelSize(), c.PixelSize) << c.Caption;
        EXPECT_EQ(c.Label->font().bold(), c.Bold) << c.Caption;
        EXPECT_TRUE(c.Label->AutoSize()) << c.Caption;
    }
}

TEST_F(HelpWindow, TheIntroductionWrapsInItsFixedBox) {
    TLabel* introduction = Form3->Label12;
    EXPECT_EQ(introduction->geometry(), QRect(16, 20, 281, 97));
    EXPECT_FALSE(introduction->AutoSize());
    EXPECT_TRUE(introduction->WordWrap());
    EXPECT_EQ(introduction->Font().Name, "Arial");
    EXPECT_EQ(introduction->font().pixelSize(), 13);
    EXPECT_EQ(introduction->Caption(),
              "Tormel's Dudivez Ostavin can be operated entirely with the keyboard by using "
              "quick key shortcuts.  By rolling up the screen, keypad efficiency is maximized.  "
              "And like a real calculator it can never be obstructed by other windows.");
}

TEST_F(HelpWindow, ConnectorsAreDrawnOverThePicture) {
    ShowAndWait(Form3);
    const QImage window = Form3->grab().toImage();
    for (const QPoint at : {QPoint(400, 324), QPoint(348, 200), QPoint(448, 180)})
        EXPECT_EQ(window.pixelColor(at), QColor(0, 0, 0)) << at.x() << "," << at.y();
}

TEST_F(HelpWindow, CloseHelpIsTheDefaultAndHidesTheWindow) {
    EXPECT_EQ(Form3->Button1->geometry(), QRect(536, 12, 87, 25));
    EXPECT_EQ(Form3->Button1->Caption(), "Close Help");
    EXPECT_TRUE(Form3->Button1->Default());
    EXPECT_EQ(Form3->Button2->geometry(), QRect(536, 40, 87, 25));
    EXPECT_EQ(Form3->Button2->Caption(), "About");
    EXPECT_FALSE(Form3->Button2->Default());

    ShowAndWait(Form3);
    Form3->Button1->setFocus();
    QTest::keyClick(Form3->Button1, Qt::Key_Tab);
    EXPECT_EQ(Form3->focusWidget(), Form3->Button2);
    QTest::keyClick(Form3->Button2, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Form3->focusWidget(), Form3->Button1);
    QTest::keyClick(Form3->Button1, Qt::Key_Return);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_FALSE(TheApplication.Terminated());
}

TEST_F(HelpWindow, AboutPassesOnToTheAboutWindowWhoseClosingLeavesHelpHidden) {
    ShowAndWait(Form3);
    QTest::mouseClick(Form3->Button2, Qt::LeftButton);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form2->isVisible());

    QTest::mouseClick(Form2->OKButton1, Qt::LeftButton);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form3->isVisible());
}

TEST_F(HelpWindow, TheCloseBoxHidesItAndItComesBackWhereItWas) {
    ShowAndWait(Form3);
    EXPECT_EQ(Form3->frameGeometry().center(), ScreenCentre()) << "centred when first shown";
    Form3->move(70, 50);
    const QPoint place = Form3->pos();
    EXPECT_TRUE(Form3->close());
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_FALSE(TheApplication.Terminated());
    ShowAndWait(Form3);
    EXPECT_EQ(Form3->pos(), place);
}

} // namespace

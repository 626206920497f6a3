/*
 * Checks what a TLine paints by recording its canvas calls as text and comparing them in order. A
 * table of cases sets bounds, direction, head size and which heads are on, then reads the shapes.
 * Every case reuses the fixture's one line and sets each property again, so no case depends on the
 * one before it. The other tests check the straight stroke's offset under a wide pen, the pen and
 * brush the shapes are drawn with, and that the line's own canvas records nothing once painting
 * has returned.
 */
#include "RecordingCanvas.h"

#include "components/line.h"
#include "platform/widgets/Form.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using enum TLineDirection;
using Shapes = std::vector<std::string>;

// One row of the table: What names the case in a failure message, Factor goes to SetArrowFactor,
// and Expected lists the recorded shapes in the order they must come.
struct LineCase {
    const char* What;
    int Width, Height;
    TLineDirection Direction;
    bool Arrow1, Arrow2;
    int Factor;
    Shapes Expected;
};

// Paints line once onto a fresh recording canvas and returns the shapes it recorded.
Shapes Draw(TLine& line) {
    RecordingCanvas canvas;
    line.PaintOn(canvas);
    return canvas.Shapes();
}

// The line is made with the form as its owner, so it lives as long as the form and the test never
// deletes it.
struct LineGeometry : testing::Test {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TLine* Line = new TLine(Form.get());

    // Each property a case names is set every time, so values left by an earlier case cannot reach
    // a later one.
    Shapes Draw(const LineCase& c) {
        Line->SetBounds(0, 0, c.Width, c.Height);
        Line->SetDirection(c.Direction);
        Line->SetArrowFactor(c.Factor);
        Line->SetArrow1(c.Arrow1);
        Line->SetArrow2(c.Arrow2);
        return ::Draw(*Line);
    }
};

// Worked example, "89x41 across": the stroke sits at y (41 - 1) / 2 = 20 and runs from x 0 to 89.
// The near head's tip is at (0,20), with its base 3 pixels in at x 3 and 3 above and below. The
// far head's tip stands one pixel inside at x 88, with its base at 85. With a width of 0, the far
// tip lands at -1.
TEST_F(LineGeometry, EachDirectionDrawsItsLineThenItsHeadsInOrder) {
    const std::vector<LineCase> cases = {
        {"89x41 across",
         89,
         41,
         drLeftRight,
         true,
         true,
         3,
         {"MoveTo(0,20)", "LineTo(89,20)", "Polygon(0,20 3,17 3,23)",
          "Polygon(88,20 85,17 85,23)"}},
        {"89x41 down",
         89,
         41,
         drUpDown,
         true,
         true,
         3,
         {"MoveTo(44,0)", "LineTo(44,41)", "Polygon(44,0 41,3 47,3)",
          "Polygon(44,40 41,37 47,37)"}},
        {"89x41 falling",
         89,
         41,
         drTopLeftBottomRight,
         true,
         true,
         3,
         {"MoveTo(0,0)", "LineTo(89,41)", "Polygon(0,0 5,0 3,5)", "Polygon(88,40 85,35 83,40)"}},
        {"89x41 rising",
         89,
         41,
         drTopRightBottomLeft,
         true,
         true,
         3,
         {"MoveTo(89,0)", "LineTo(0,41)", "Polygon(88,0 83,0 85,5)", "Polygon(0,40 3,35 5,40)"}},
        {"square, both heads",
         40,
         40,
         drTopLeftBottomRight,
         true,
         true,
         3,
         {"MoveTo(0,0)", "LineTo(40,40)", "Polygon(0,0 5,1 1,5)", "Polygon(39,39 38,34 34,38)"}},
        {"only the far head",
         40,
         40,
         drTopRightBottomLeft,
         false,
         true,
         3,
         {"MoveTo(40,0)", "LineTo(0,40)", "Polygon(0,39 1,34 5,38)"}},
        {"the default control's head sticks out",
         65,
         4,
         drLeftRight,
         true,
         false,
         3,
         {"MoveTo(0,1)", "LineTo(65,1)", "Polygon(0,1 3,-2 3,4)"}},
        {"flat diagonal: far head wholly outside",
         50,
         0,
         drTopLeftBottomRight,
         true,
         true,
         3,
         {"MoveTo(0,0)", "LineTo(50,0)", "Polygon(0,0 4,0 4,3)", "Polygon(49,-1 45,-4 45,-1)"}},
        {"diagonal of width 0 has no heads",
         0,
         30,
         drTopLeftBottomRight,
         true,
         true,
         3,
         {"MoveTo(0,0)", "LineTo(0,30)"}},
        {"rising diagonal of width 0 has no heads",
         0,
         30,
         drTopRightBottomLeft,
         true,
         true,
         3,
         {"MoveTo(0,0)", "LineTo(0,30)"}},
        {"straight lines of width 0 keep their heads",
         0,
         10,
         drLeftRight,
         true,
         true,
         3,
         {"MoveTo(0,4)", "LineTo(0,4)", "Polygon(0,4 3,1 3,7)", "Polygon(-1,4 -4,1 -4,7)"}},
        {"factor 0 gives a point",
         20,
         10,
         drUpDown,
         true,
         false,
         0,
         {"MoveTo(9,0)", "LineTo(9,10)", "Polygon(9,0 9,0 9,0)"}},
        {"a negative factor turns the head over",
         20,
         10,
         drLeftRight,
         true,
         false,
         -2,
         {"MoveTo(0,4)", "LineTo(20,4)", "Polygon(0,4 -2,6 -2,2)"}},
        {"a big factor reaches past the rectangle but not behind the tip",
         30,
         20,
         drTopRightBottomLeft,
         true,
         true,
         40,
         {"MoveTo(30,0)", "LineTo(0,20)", "Polygon(29,0 -27,0 17,56)",
          "Polygon(0,19 12,-37 56,19)"}},
    };
    // EXPECT rather than ASSERT, so every case is checked and each failure names its case.
    for (const LineCase& c : cases)
        EXPECT_EQ(Draw(c), c.Expected) << c.What;
}

// The straight stroke sits at (extent - pen width) / 2. A pen of 4 on a height of 10 gives y 3, on
// a width of 30 gives x 13, and the default pen of 1 on the 4-high fresh line gives y 1.
TEST_F(LineGeometry, AWidePenMovesTheStraightStrokeUpOrLeft) {
    Line->SetBounds(0, 0, 30, 10);
    Line->SetLineWidth(4);
    EXPECT_EQ(::Draw(*Line), (Shapes{"MoveTo(0,3)", "LineTo(30,3)"}));
    Line->SetDirection(drUpDown);
    EXPECT_EQ(::Draw(*Line), (Shapes{"MoveTo(13,0)", "LineTo(13,10)"}));
}

// A fresh 65x4 line with only the far head on, so the head's tip is at x 64. The line colour set
// to red records as pen 0000FF and the arrow colour set to blue as brush FF0000. The head is
// outlined with the same pen as the line.
TEST_F(LineGeometry, LinesUseThePenAndHeadsAreFilledWithTheArrowColour) {
    Line->SetLineColor(RGBColor(255, 0, 0));
    Line->SetArrowColor(RGBColor(0, 0, 255));
    Line->SetArrow2(true);
    RecordingCanvas canvas;
    Line->PaintOn(canvas);
    EXPECT_EQ(canvas.Calls,
              (std::vector<std::string>{"MoveTo(0,1)", "LineTo(65,1) pen 0000FF/1",
                                        "Polygon(64,1 61,-2 61,4) pen 0000FF/1 brush FF0000"}));
}

// Line->Canvas is the line's own canvas. Drawing on it after PaintOn has returned adds nothing to
// the recording that painting used.
TEST_F(LineGeometry, DrawingOutsidePaintingGoesNowhere) {
    RecordingCanvas canvas;
    Line->PaintOn(canvas);
    const std::size_t calls = canvas.Calls.size();
    Line->Canvas.LineTo(5, 5);
    EXPECT_EQ(canvas.Calls.size(), calls);
}

} // namespace

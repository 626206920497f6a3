#pragma once

#include "platform/widgets/GraphicControl.h"

#include <cstdint>

enum class TLineDirection : std::uint8_t {
    drLeftRight,          // horizontal, through the vertical middle
    drUpDown,             // vertical, through the horizontal middle
    drTopLeftBottomRight, // corner to corner
    drTopRightBottomLeft,
};

// A windowless straight line across the control, with an optional filled arrow head at
// either end. The line colour, arrow colour and line width are the canvas's pen colour,
// brush colour and pen width. An arrow head always goes with a line width of 1.
class TLine : public TGraphicControl {
public:
    explicit TLine(TForm* owner);

    TLineDirection Direction() const { return LineDirection; }
    void SetDirection(TLineDirection direction);
    TColor LineColor() const { return Canvas.Pen.Color; }
    void SetLineColor(TColor color);
    TColor ArrowColor() const { return Canvas.Brush.Color; }
    void SetArrowColor(TColor color);
    int LineWidth() const { return Canvas.Pen.Width(); }
    // While an arrow is on, any width other than the current one gives 1.
    void SetLineWidth(int width);
    // Head at the line's start: its left, top, top-left or top-right end.
    bool Arrow1() const { return HasArrow1; }
    void SetArrow1(bool on);
    // Head at the line's other end.
    bool Arrow2() const { return HasArrow2; }
    void SetArrow2(bool on);
    // Size of the heads in pixels; any value is drawn as the geometry gives.
    int ArrowFactor() const { return Factor; }
    void SetArrowFactor(int factor);

protected:
    void Paint() override;

private:
    void SetArrow(bool& arrow, bool on);
    void PaintStraight();
    void PaintDiagonal();

    TLineDirection LineDirection = TLineDirection::drLeftRight;
    bool HasArrow1 = false;
    bool HasArrow2 = false;
    int Factor = 3;
};

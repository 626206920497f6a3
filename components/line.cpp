#include "components/line.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Pixel arithmetic runs in 64 bits so that no property value, however large, overflows; the
// canvas takes the low 32 bits, as 32-bit arithmetic would have left them.
using Pixel = long long;

QPoint At(Pixel x, Pixel y) {
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

// Nearest integer, halves to the even neighbour.
Pixel RoundHalfEven(long double value) {
    const long double below = std::floor(value);
    const long double fraction = value - below;
    Pixel rounded = static_cast<Pixel>(below);
    if (fraction > 0.5L || (fraction == 0.5L && rounded % 2 != 0)) ++rounded;
    return rounded;
}

// Where a diagonal head's two base corners lie from its tip, measured into the rectangle:
// the base's centre is F + 1 pixels from the tip along the line, the corners F pixels to
// either side of it.
struct HeadOffsets {
    Pixel U, V;   // one corner
    Pixel U2, V2; // the other
};

HeadOffsets DiagonalHeadOffsets(Pixel width, Pixel height, Pixel factor) {
    const long double a = std::atan(static_cast<long double>(height) / width);
    const long double b = std::numbers::pi_v<long double> / 2 - a;
    const Pixel s = RoundHalfEven((factor + 1) * std::sin(a));
    const Pixel c = RoundHalfEven((factor + 1) * std::cos(a));
    return {RoundHalfEven(c + factor * std::cos(b)), RoundHalfEven(s - factor * std::sin(b)),
            RoundHalfEven(c - factor * std::cos(b)), RoundHalfEven(s + factor * std::sin(b))};
}

} // namespace

TLine::TLine(TForm* owner) : TGraphicControl(owner) {
    resize(65, 4);
    Canvas.Brush.Color = clBlack;
}

void TLine::SetDirection(TLineDirection direction) {
    if (direction == LineDirection) return;
    LineDirection = direction;
    Invalidate();
}

void TLine::SetLineColor(TColor color) {
    if (color == Canvas.Pen.Color) return;
    Canvas.Pen.Color = color;
    Invalidate();
}

void TLine::SetArrowColor(TColor color) {
    if (color == Canvas.Brush.Color) return;
    Canvas.Brush.Color = color;
    Invalidate();
}

void TLine::SetLineWidth(int width) {
    if (width == Canvas.Pen.Width()) return;
    Canvas.Pen.SetWidth(HasArrow1 || HasArrow2 ? 1 : width);
    Invalidate();
}

void TLine::SetArrow(bool& arrow, bool on) {
    if (on == arrow) return;
    arrow = on;
    if (on) SetLineWidth(1);
    Invalidate();
}

void TLine::SetArrow1(bool on) {
    SetArrow(HasArrow1, on);
}

void TLine::SetArrow2(bool on) {
    SetArrow(HasArrow2, on);
}

void TLine::SetArrowFactor(int factor) {
    if (factor == Factor) return;
    Factor = factor;
    Invalidate();
}

void TLine::Paint() {
    if (LineDirection == TLineDirection::drLeftRight || LineDirection == TLineDirection::drUpDown)
        PaintStraight();
    else
        PaintDiagonal();
}

void TLine::PaintStraight() {
    const Pixel width = Width(), height = Height(), factor = Factor, pen = LineWidth();
    const bool horizontal = LineDirection == TLineDirection::drLeftRight;
    // The stroke's position across the line, centred for the pen's width.
    const Pixel middle = horizontal ? (height - pen) / 2 : (width - pen) / 2;
    const Pixel length = horizontal ? width : height;
    // A point given along and across the line.
    auto point = [&](Pixel along, Pixel across) {
        return horizontal ? At(along, across) : At(across, along);
    };

    const QPoint start = point(0, middle), end = point(length, middle);
    Canvas.MoveTo(start.x(), start.y());
    Canvas.LineTo(end.x(), end.y());
    // A head's tip and the direction from it into the line.
    auto head = [&](Pixel tip, Pixel inward) {
        const Pixel base = tip + inward * factor;
        Canvas.Polygon(
            {point(tip, middle), point(base, middle - factor), point(base, middle + factor)});
    };
    if (HasArrow1) head(0, 1);
    if (HasArrow2) head(length - 1, -1);
}

void TLine::PaintDiagonal() {
    const Pixel width = Width(), height = Height(), right = width - 1, bottom = height - 1;
    const bool fromTopLeft = LineDirection == TLineDirection::drTopLeftBottomRight;
    if (fromTopLeft) {
        Canvas.MoveTo(0, 0);
        Canvas.LineTo(Width(), Height());
    } else {
        Canvas.MoveTo(Width(), 0);
        Canvas.LineTo(0, Height());
    }
    if (width <= 0) return;

    const HeadOffsets offsets = DiagonalHeadOffsets(width, height, Factor);
    // A head at the tip, its corners offset towards (stepX, stepY) but never past the tip's
    // own edges of the rectangle. The far head lists its corners in the other order.
    auto head = [&](Pixel tipX, Pixel tipY, Pixel stepX, Pixel stepY, bool nearHead) {
        auto corner = [&](Pixel u, Pixel v) {
            return At(tipX + stepX * std::max<Pixel>(0, u), tipY + stepY * std::max<Pixel>(0, v));
        };
        const QPoint first = corner(offsets.U, offsets.V);
        const QPoint second = corner(offsets.U2, offsets.V2);
        Canvas.Polygon({At(tipX, tipY), nearHead ? first : second, nearHead ? second : first});
    };
    if (HasArrow1) {
        if (fromTopLeft)
            head(0, 0, 1, 1, true);
        else
            head(right, 0, -1, 1, true);
    }
    if (HasArrow2) {
        if (fromTopLeft)
            head(right, bottom, -1, -1, false);
        else
            head(0, bottom, 1, -1, false);
    }
}

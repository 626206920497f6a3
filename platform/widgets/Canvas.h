#pragma once

#include "platform/widgets/Colors.h"

#include <QPoint>

#include <vector>

class QPainter;

constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clWhite = RGBColor(255, 255, 255);

// What lines and outlines are drawn with. A width of 0 or 1 draws one pixel wide.
class TPen {
public:
    TColor Color = clBlack;
    int Width() const { return PenWidth; }
    // A negative width is ignored: the pen keeps the width it has.
    void SetWidth(int width);

private:
    int PenWidth = 1;
};

// What shapes are filled with.
struct TBrush {
    TColor Color = clWhite;
};

// Where a canvas's drawing goes: the control's own surface while it paints, or a recorder in
// tests. Each call carries the pen and brush that the canvas holds at that moment.
class CanvasSurface {
public:
    virtual ~CanvasSurface() = default;
    virtual void MoveTo(QPoint to) = 0;
    // From the current position to to, which becomes the current position; the point to
    // itself is not painted.
    virtual void LineTo(QPoint to, const TPen& pen) = 0;
    // A closed shape, filled with the brush and outlined with the pen.
    virtual void Polygon(const std::vector<QPoint>& points, const TPen& pen,
                         const TBrush& brush) = 0;
};

// A control's drawing tools and the drawing calls that use them. The tools live as long as
// the control; the calls reach a surface only while the control paints.
class TCanvas {
public:
    TPen Pen;
    TBrush Brush;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polygon(const std::vector<QPoint>& points);

    // Sends the drawing calls to surface until it is reset with nullptr.
    void SetSurface(CanvasSurface* surface) { Surface = surface; }

private:
    CanvasSurface* Surface = nullptr;
};

// Draws a canvas's calls with a painter, without antialiasing, as a screen control looks.
class PainterCanvasSurface : public CanvasSurface {
public:
    explicit PainterCanvasSurface(QPainter& painter);

    void MoveTo(QPoint to) override;
    void LineTo(QPoint to, const TPen& pen) override;
    void Polygon(const std::vector<QPoint>& points, const TPen& pen, const TBrush& brush) override;

private:
    void UsePen(const TPen& pen);

    QPainter& Painter;
    QPoint Position;
};

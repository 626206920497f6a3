#include "platform/widgets/Canvas.h"

#include <QPaintDevice>
#include <QPainter>

#include <cstdlib>
#include <utility>

void TPen::SetWidth(int width) {
    if (width >= 0) PenWidth = width;
}

void TCanvas::MoveTo(int x, int y) {
    if (Surface) Surface->MoveTo(QPoint(x, y));
}

void TCanvas::LineTo(int x, int y) {
    if (Surface) Surface->LineTo(QPoint(x, y), Pen);
}

void TCanvas::Polygon(const std::vector<QPoint>& points) {
    if (Surface) Surface->Polygon(points, Pen, Brush);
}

PainterCanvasSurface::PainterCanvasSurface(QPainter& painter) : Painter(painter) {
    Painter.setRenderHint(QPainter::Antialiasing, false);
}

void PainterCanvasSurface::UsePen(const TPen& pen) {
    // Wide pens have round ends and joins; a width of 0 or 1 is the one-pixel pen.
    QPen qtPen(ColorToQColor(pen.Color), pen.Width() > 1 ? pen.Width() : 0);
    qtPen.setCapStyle(Qt::RoundCap);
    qtPen.setJoinStyle(Qt::RoundJoin);
    Painter.setPen(qtPen);
}

void PainterCanvasSurface::MoveTo(QPoint to) {
    Position = to;
}

void PainterCanvasSurface::LineTo(QPoint to, const TPen& pen) {
    const QPoint from = std::exchange(Position, to);
    UsePen(pen);
    if (pen.Width() > 1) {
        Painter.drawLine(from, to);
        return;
    }
    // Stepped by hand: the painter's own one-pixel lines leave out the end that comes first
    // in its own order, not always the end point.
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    const QRect device(0, 0, Painter.device()->width(), Painter.device()->height());
    const QRect within = Painter.transform().inverted().mapRect(device);
    // Each pixel is filled as a one-pixel square rather than drawn as a point, so that on a
    // screen of two device pixels per pixel the line is two device pixels wide, not dotted.
    const QColor colour = ColorToQColor(pen.Color);
    int error = dx + dy;
    QPoint point = from;
    while (point != to) {
        if (within.contains(point)) Painter.fillRect(QRect(point, QSize(1, 1)), colour);
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            point.rx() += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            point.ry() += stepY;
        }
    }
}

void PainterCanvasSurface::Polygon(const std::vector<QPoint>& points, const TPen& pen,
                                   const TBrush& brush) {
    UsePen(pen);
    Painter.setBrush(ColorToQColor(brush.Color));
    Painter.drawPolygon(points.data(), static_cast<int>(points.size()));
}

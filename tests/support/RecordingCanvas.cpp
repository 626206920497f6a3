/*
 * Records each CanvasSurface call as one line of text in Calls. Points show as "x,y", colours as
 * six hexadecimal digits and pens as colour and width. Shapes strips the pens and brushes off each
 * entry again.
 */
#include "RecordingCanvas.h"

#include <cstdio>

namespace {

std::string Point(QPoint point) {
    return std::to_string(point.x()) + "," + std::to_string(point.y());
}

std::string Color(TColor color) {
    char text[16];
    // %06X pads to six digits: 0xFF prints as "0000FF".
    std::snprintf(text, sizeof text, "%06X", static_cast<unsigned>(color));
    return text;
}

std::string Pen(const TPen& pen) {
    return " pen " + Color(pen.Color) + "/" + std::to_string(pen.Width());
}

} // namespace

void RecordingCanvas::MoveTo(QPoint to) {
    Calls.push_back("MoveTo(" + Point(to) + ")");
}

void RecordingCanvas::LineTo(QPoint to, const TPen& pen) {
    Calls.push_back("LineTo(" + Point(to) + ")" + Pen(pen));
}

void RecordingCanvas::Polygon(const std::vector<QPoint>& points, const TPen& pen,
                              const TBrush& brush) {
    std::string call = "Polygon(";
    for (std::size_t i = 0; i < points.size(); ++i)
        call += (i ? " " : "") + Point(points[i]);
    Calls.push_back(call + ")" + Pen(pen) + " brush " + Color(brush.Color));
}

std::vector<std::string> RecordingCanvas::Shapes() const {
    std::vector<std::string> shapes;
    for (const std::string& call : Calls)
        shapes.push_back(call.substr(0, call.find(')') + 1));
    return shapes;
}

#pragma once

#include "platform/widgets/Canvas.h"

#include <string>
#include <vector>

// Keeps a control's drawing calls as text, one entry a call, with the pen and brush used:
//   "MoveTo(0,20)", "LineTo(89,20) pen 000000/1", "Polygon(0,20 3,17 3,23) pen 000000/1 brush
//   000000"
// Colours are the stored value in six hexadecimal digits (blue, green, red).
class RecordingCanvas : public CanvasSurface {
public:
    void MoveTo(QPoint to) override;
    void LineTo(QPoint to, const TPen& pen) override;
    void Polygon(const std::vector<QPoint>& points, const TPen& pen, const TBrush& brush) override;

    std::vector<std::string> Calls;

    // The calls without their pens and brushes, for checks of geometry alone.
    std::vector<std::string> Shapes() const;
};

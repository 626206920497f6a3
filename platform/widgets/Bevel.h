#pragma once

#include "platform/widgets/GraphicControl.h"

// A lowered box frame: shadow along the top and left, highlight along the bottom and right.
// Only the frame is drawn; the inside stays the form's.
class TBevel : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

protected:
    void paintEvent(QPaintEvent* event) override;
};

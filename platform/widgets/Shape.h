/*
 * Declares TShape. Its public colours and pen style are read at each paint, and assigning them
 * does not repaint by itself.
 */
#pragma once

#include "platform/widgets/Colors.h"
#include "platform/widgets/GraphicControl.h"

// psClear drops the outline and keeps the fill.
enum class TPenStyle { psSolid, psClear };

// A filled rectangle with an optional outline.
class TShape : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    TColor BrushColor = RGBColor(255, 255, 255);
    TColor PenColor = RGBColor(0, 0, 0);
    TPenStyle PenStyle = TPenStyle::psSolid;

protected:
    void paintEvent(QPaintEvent* event) override;
};

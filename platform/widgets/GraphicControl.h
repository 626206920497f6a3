#pragma once

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Component.h"

#include <QWidget>

class TForm;

// A windowless control: a child of its form that never takes the keyboard focus, so that
// every key goes to the form. It paints nothing of its own background, so what the form
// painted beneath shows through.
class TGraphicControl : public QWidget, public TComponent {
public:
    explicit TGraphicControl(TForm* owner);

    void SetBounds(int left, int top, int width, int height);
    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }

    // Pen and brush of the control's own drawing; see Paint.
    TCanvas Canvas;
    // Asks for a repaint when the event loop next runs.
    void Invalidate() { update(); }
    // Runs Paint with the canvas drawing on surface: the screen, or a recorder in tests.
    void PaintOn(CanvasSurface& surface);

    // The lower-case letter that clicks the control from the keyboard, or 0 for none.
    virtual char CaptionLetter() const { return 0; }
    // Does what a click on the control does.
    virtual void Click() {}

protected:
    // The control's drawing through Canvas. Controls that paint with a QPainter of their
    // own replace paintEvent instead.
    virtual void Paint() {}
    void paintEvent(QPaintEvent* event) override;
};

/*
 * Sets up the form's windowless child controls. A control paints by pointing its canvas at a
 * painter-backed surface for the length of one Paint call.
 */
#include "platform/widgets/GraphicControl.h"

#include "platform/widgets/Dispatch.h"
#include "platform/widgets/Form.h"

#include <QPainter>

TGraphicControl::TGraphicControl(TForm* owner) : QWidget(owner), TComponent(owner) {
    setFocusPolicy(Qt::NoFocus);
    // With no system background, whatever Paint leaves untouched shows the form beneath.
    setAttribute(Qt::WA_NoSystemBackground);
}

void TGraphicControl::SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
}

void TGraphicControl::PaintOn(CanvasSurface& surface) {
    // The guard detaches the surface even if Paint throws, so the canvas never keeps a pointer to
    // a surface that is gone.
    struct Detach {
        TCanvas& Canvas;
        ~Detach() { Canvas.SetSurface(nullptr); }
    } detach{Canvas};
    Canvas.SetSurface(&surface);
    Paint();
}

void TGraphicControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PainterCanvasSurface surface(painter);
    Dispatch([&] { PaintOn(surface); });
}

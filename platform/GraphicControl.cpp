/*
 * A child widget of a form that never takes keyboard focus and whose background Qt does not paint.
 */
#include "platform/GraphicControl.h"

#include "platform/Form.h"

TGraphicControl::TGraphicControl(TForm* owner) : QWidget(owner), TComponent(owner) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TGraphicControl::SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, width, height);
}

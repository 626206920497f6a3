#include "render/DisplayPainting.h"

#include "render/DrawEffectText.h"

namespace {

constexpr int TextLeft = 5;
constexpr int TextTop = 15;
constexpr int RightMargin = 10; // the text ends 8 pixels inside the bevel
constexpr int BottomMargin = 10;

constexpr int OpaqueBlanksAndShadow = 10;
constexpr int RectangleMode = -1;
constexpr int WordBreakRight = 2;
constexpr int PlainAntiAliased = 0;
constexpr int HeaviestWeight = 1000;

} // namespace

TextRect DisplayRectangle(int clientWidth, int clientHeight) {
    return {TextLeft, TextTop, clientWidth - RightMargin, clientHeight - BottomMargin};
}

void PaintDisplay(DeviceContext& dc, const std::string& text, int clientWidth, int clientHeight) {
    const TextRect area = DisplayRectangle(clientWidth, clientHeight);
    DrawEffectText(dc, text, OpaqueBlanksAndShadow, 0, RectangleMode, -1, area.Left, area.Top,
                   area.Right, area.Bottom, 0, 0, 0, 255, 255, 255, WordBreakRight, 0,
                   PlainAntiAliased, 0, 0, 0.0f, HeaviestWeight, "Courier New");
}

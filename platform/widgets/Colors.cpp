#include "platform/widgets/Colors.h"

#include <QApplication>
#include <QPalette>

#include <array>
#include <utility>

namespace {

// System colours come from the application's palette, so the windows follow the desktop.
constexpr std::array<std::pair<TColor, QPalette::ColorRole>, 6> SystemColors = {{
    {clBtnFace, QPalette::Button},
    {clBtnShadow, QPalette::Dark},
    {clBtnText, QPalette::ButtonText},
    {clBtnHighlight, QPalette::Light},
    {clWindow, QPalette::Base},
    {clWindowText, QPalette::WindowText},
}};

} // namespace

QColor ColorToQColor(TColor color) {
    if (color < 0) {
        for (const auto& [system, role] : SystemColors)
            if (system == color) return QApplication::palette().color(QPalette::Active, role);
        return Qt::black;
    }
    return QColor(color & 255, (color >> 8) & 255, (color >> 16) & 255);
}

/*
 * Turns a layout colour into a QColor, reading a palette role from the application's active
 * palette.
 */
#include "platform/widgets/Colors.h"

#include <QApplication>

QColor ToQColor(const LayoutColor& color) {
    if (const auto* role = std::get_if<QPalette::ColorRole>(&color))
        return QApplication::palette().color(QPalette::Active, *role);
    return std::get<QColor>(color);
}

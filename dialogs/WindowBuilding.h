#pragma once

#include "dialogs/DialogButton.h"
#include "widgets/Font.h"
#include "widgets/WindowSettings.h"

#include <QLabel>
#include <QRect>

#include <functional>
#include <optional>

// What the Help and About windows build the same way from their tables: their rows of
// buttons. Their settings are applied as every window's are (WindowSettings).

// A button of a window whose controls are the class Controls.
template <typename Controls> struct WindowButtonLayout {
    DialogButton* Controls::*control;
    const char* name;
    QRect place;
    const char* caption;
    std::optional<LayoutFont> font; // none: the window's own (QWidget::font())
    bool isDefault;
    void (Controls::*click)();
};

DialogButton* createButton(QWidget& window, const char* name, const QRect& place,
                           const char* caption, const QFont& font, bool isDefault,
                           std::function<void()> click);

// A picture from the program's own resources, for example ":/dialogs/Banner.png", shown in a
// label at its natural size from the box's top-left corner, or centred in the box. On a screen
// of two or more device pixels per pixel it comes from its double-resolution version
// ":/dialogs/Banner@2x.png" where there is one. It is decoded when the window first shows.
QLabel* createPicture(QWidget& window, const char* name, const QRect& place, const char* resource,
                      bool centred);

// A line of text on the window's colour that never takes the focus; text is Latin-1. Its
// colour is the font's, made readable on the window's colour where it is not (readableOn).
// fitted: the label takes the size of its text, keeping its width when the text wraps.
QLabel* createText(QWidget& window, const char* name, const QRect& place, const char* text,
                   const LayoutFont& font, bool wrapped, bool fitted);

// Creates the buttons of a row of WindowButtonLayouts in its order, each clicking its handler on
// window.
template <typename Window, typename Row> void createButtons(Window& window, const Row& row) {
    for (const auto& layout : row)
        window.*layout.control =
            createButton(window, layout.name, layout.place, layout.caption,
                         layout.font ? layout.font->toQFont() : window.font(), layout.isDefault,
                         [&window, click = layout.click] { (window.*click)(); });
}

#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Font.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/WindowSettings.h"

#include <QRect>

#include <functional>
#include <optional>

// What the Help and About windows build the same way from their tables: their rows of
// buttons. Their settings are applied as every window's are (WindowSettings).

// A button of a window whose controls are the class Controls.
template <typename Controls> struct WindowButtonLayout {
    TButton* Controls::*Control;
    const char* Name;
    QRect Place;
    const char* Caption;
    std::optional<TFont> Font; // none: the window's own
    bool Default;
    void (Controls::*Click)();
};

TButton* CreateButton(TForm& form, const char* name, const QRect& place, const char* caption,
                      const TFont& font, bool isDefault, std::function<void()> click);

// Creates the buttons of a row of WindowButtonLayouts in its order, each clicking its handler on
// window.
template <typename Window, typename Row> void CreateButtons(Window& window, const Row& row) {
    for (const auto& layout : row)
        window.*layout.Control = CreateButton(
            window, layout.Name, layout.Place, layout.Caption, layout.Font.value_or(window.Font()),
            layout.Default, [&window, click = layout.Click] { (window.*click)(); });
}

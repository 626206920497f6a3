#include "dialogs/WindowBuilding.h"

TButton* CreateButton(TForm& form, const char* name, const QRect& place, const char* caption,
                      const TFont& font, bool isDefault, std::function<void()> click) {
    auto* button = new TButton(&form);
    button->Name = name;
    button->setGeometry(place);
    button->SetFont(font);
    button->SetCaption(caption);
    button->SetDefault(isDefault);
    button->OnClick = std::move(click);
    return button;
}

#include "dialogs/WindowBuilding.h"

void ApplyWindowSettings(TForm& form, const WindowSettings& settings) {
    form.Name = settings.Name;
    form.SetCaption(settings.Caption);
    form.SetBorderStyle(settings.BorderStyle);
    form.SetClientSize(settings.ClientWidth, settings.ClientHeight);
    form.SetColor(settings.Color);
    form.SetFont(settings.Font);
    form.SetFormStyle(settings.FormStyle);
    form.SetPosition(settings.Position);
}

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

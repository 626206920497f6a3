#include "platform/widgets/WindowSettings.h"

void ApplyWindowSettings(TForm& form, const WindowSettings& settings) {
    form.Name = settings.Name;
    form.SetCaption(settings.Caption);
    form.SetBorderStyle(settings.BorderStyle);
    if (settings.BorderIcons) form.SetBorderIcons(*settings.BorderIcons);
    form.SetClientSize(settings.ClientWidth, settings.ClientHeight);
    form.SetColor(settings.Color);
    form.SetFont(settings.Font);
    form.SetFormStyle(settings.FormStyle);
    form.SetPosition(settings.Position);
}

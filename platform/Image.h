#pragma once

#include "platform/GraphicControl.h"

#include <QPixmap>

#include <string>

// A windowless picture, drawn at its natural size from the control's top-left corner or
// centred in it; what the picture does not cover shows the form beneath.
class TImage : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    void SetPicture(const QPixmap& picture);
    // From the program's own resources, for example ":/dialogs/Banner.png".
    void LoadPicture(const std::string& resource);
    const QPixmap& Picture() const { return Image; }
    void SetCenter(bool on);
    bool Center() const { return Centred; }
    // Where the picture's top-left corner lies in the control.
    QPoint PictureOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap Image;
    bool Centred = false;
};

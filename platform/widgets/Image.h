#pragma once

#include "platform/widgets/GraphicControl.h"

#include <QPixmap>

#include <string>

// A windowless picture, drawn at its natural size from the control's top-left corner or
// centred in it; what the picture does not cover shows the form beneath.
class TImage : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    void SetPicture(const QPixmap& picture);
    // From the program's own resources, for example ":/dialogs/Banner.png". The picture is
    // read when it is first needed, and on a screen of two or more device pixels per pixel
    // from its double-resolution version ":/dialogs/Banner@2x.png" where there is one.
    void LoadPicture(const std::string& resource);
    // The picture as drawn; its size is in device pixels.
    const QPixmap& Picture() const;
    void SetCenter(bool on);
    bool Center() const { return Centred; }
    // Where the picture's top-left corner lies in the control.
    QPoint PictureOrigin() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    mutable QPixmap Image;
    // A resource not read yet.
    mutable std::string Pending;
    bool Centred = false;
};

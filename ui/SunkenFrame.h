#pragma once

#include <QWidget>

// A lowered box frame one pixel wide: shadow along the top and left, highlight along the
// bottom and right. Only the frame is drawn; what the window paints inside shows through.
// QFrame's sunken panel draws the same pixels at scale 1, but at two device pixels per pixel
// its lines are one device pixel wide, where a one-pixel line must cover two.
class SunkenFrame : public QWidget {
public:
    explicit SunkenFrame(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
};

#pragma once

#include <QWidget>

// A lowered box frame one pixel wide: shadow along the top and left, highlight along the
// bottom and right. Only the frame is drawn; what the window paints inside shows through.
class SunkenFrame : public QWidget {
public:
    explicit SunkenFrame(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
};

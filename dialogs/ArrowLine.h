#pragma once

#include <QWidget>

// A connector of the Help picture: a black line one pixel wide across the control, through
// its middle, horizontal or vertical. It paints nothing else, so what lies beneath shows on
// either side of it, and never takes the focus.
class ArrowLine : public QWidget {
public:
    ArrowLine(QWidget* window, Qt::Orientation orientation);

    Qt::Orientation orientation() const { return direction; }
    // The pixels the line covers, in the control's coordinates.
    QRect stroke() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation direction;
};

#include "WindowFrame.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int Frame = 3;
constexpr int TitleHeight = 24;
constexpr int BoxWidth = 18;
constexpr int BoxHeight = 16;
constexpr int BoxTop = Frame + 4;

const QColor Face(212, 208, 200);
const QColor Light(255, 255, 255);
const QColor Shadow(128, 128, 128);
const QColor DarkShadow(64, 64, 64);

// A raised box: light top-left, shadowed bottom-right.
void Raised(QPainter& painter, const QRect& box) {
    painter.fillRect(box, Face);
    painter.setPen(Light);
    painter.drawLine(box.topLeft(), box.topRight() - QPoint(1, 0));
    painter.drawLine(box.topLeft(), box.bottomLeft() - QPoint(0, 1));
    painter.setPen(DarkShadow);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
    painter.setPen(Shadow);
    painter.drawLine(box.bottomLeft() + QPoint(1, -1), box.bottomRight() - QPoint(1, 1));
    painter.drawLine(box.topRight() + QPoint(-1, 1), box.bottomRight() - QPoint(1, 1));
}

// The symbol on a caption box, drawn within its inner square.
enum class Symbol { Minimize, Maximize, Close };

void CaptionBox(QPainter& painter, int left, Symbol symbol, bool enabled) {
    const QRect box(left, BoxTop, BoxWidth, BoxHeight);
    Raised(painter, box);
    const QRect inner = box.adjusted(5, 4, -5, -4);
    auto draw = [&](const QColor& colour, QPoint offset) {
        QPen pen(colour, 2);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        const QRect r = inner.translated(offset);
        switch (symbol) {
        case Symbol::Minimize:
            painter.drawLine(r.left(), r.bottom(), r.left() + 6, r.bottom());
            break;
        case Symbol::Maximize:
            painter.setPen(QPen(colour, 1));
            painter.drawRect(r.adjusted(0, 0, -1, -1));
            painter.drawLine(r.left(), r.top() + 1, r.right() - 1, r.top() + 1);
            break;
        case Symbol::Close:
            painter.drawLine(r.topLeft(), r.bottomRight() + QPoint(1, 1));
            painter.drawLine(r.topRight() + QPoint(1, 0), r.bottomLeft() + QPoint(0, 1));
            break;
        }
    };
    if (enabled) {
        draw(Qt::black, QPoint(0, 0));
    } else {
        draw(Light, QPoint(1, 1));
        draw(Shadow, QPoint(0, 0));
    }
}

} // namespace

QImage FramedWindow(const QImage& client, const QString& caption, const QImage& icon) {
    const int width = client.width() + 2 * Frame;
    QImage window(width, client.height() + Frame + TitleHeight + Frame, QImage::Format_RGB32);
    QPainter painter(&window);

    // The frame: face colour with a raised outer edge.
    painter.fillRect(window.rect(), Face);
    painter.setPen(Light);
    painter.drawLine(1, 1, width - 3, 1);
    painter.drawLine(1, 1, 1, window.height() - 3);
    painter.setPen(Shadow);
    painter.drawLine(1, window.height() - 2, width - 2, window.height() - 2);
    painter.drawLine(width - 2, 1, width - 2, window.height() - 2);
    painter.setPen(DarkShadow);
    painter.drawLine(0, window.height() - 1, width - 1, window.height() - 1);
    painter.drawLine(width - 1, 0, width - 1, window.height() - 1);

    // The title bar of the active window.
    const QRect title(Frame, Frame, width - 2 * Frame, TitleHeight - 1);
    QLinearGradient shade(title.topLeft(), title.topRight());
    shade.setColorAt(0, QColor(10, 36, 106));
    shade.setColorAt(1, QColor(166, 202, 240));
    painter.fillRect(title, shade);
    painter.drawImage(QRect(Frame + 2, Frame + 4, 16, 16), icon);
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(Frame + 22, Frame, 180, TitleHeight - 1), Qt::AlignVCenter, caption);

    const int closeLeft = width - Frame - 5 - BoxWidth;
    CaptionBox(painter, closeLeft, Symbol::Close, true);
    CaptionBox(painter, closeLeft - 2 - BoxWidth, Symbol::Maximize, false);
    CaptionBox(painter, closeLeft - 2 - 2 * BoxWidth, Symbol::Minimize, true);

    painter.drawImage(Frame, Frame + TitleHeight, client);
    return window;
}

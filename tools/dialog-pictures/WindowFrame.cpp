/*
 * Draws a client image inside a classic raised window frame with a gradient title bar, an icon, a
 * caption and three caption boxes, at the client's device pixel ratio. framedWindow sizes the
 * result from the client's device-independent size plus frame and title bar, then paints in
 * logical pixels. It uses line and raised for one-pixel bevel edges and captionBox for each box
 * and its symbol. Filling rectangles rather than stroking keeps each edge on whole device pixels
 * at ratio 2.
 */
#include "WindowFrame.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int Frame = 3;
constexpr int TitleHeight = 24;
constexpr int BoxWidth = 18;
constexpr int BoxHeight = 16;
// The boxes start 4 pixels into the 23-pixel title bar, so each 16-pixel box leaves 3 rows below
// it.
constexpr int BoxTop = Frame + 4;

const QColor Face(212, 208, 200);
const QColor Light(255, 255, 255);
const QColor Shadow(128, 128, 128);
const QColor DarkShadow(64, 64, 64);

// A one-pixel line across or down from a to b, both ends included. Filled rather than
// stroked, so that at two device pixels per pixel it covers exactly its two device pixels.
void line(QPainter& painter, QPoint a, QPoint b, const QColor& colour) {
    // QRect(a, b) includes both corners, so a to b at one y is one pixel high; normalized lets b
    // lie left of or above a.
    painter.fillRect(QRect(a, b).normalized(), colour);
}

// A raised box: light top-left, shadowed bottom-right.
void raised(QPainter& painter, const QRect& box) {
    painter.fillRect(box, Face);
    // The light edges stop one pixel short, so the dark edges own the top-right and bottom-left
    // corners.
    line(painter, box.topLeft(), box.topRight() - QPoint(1, 0), Light);
    line(painter, box.topLeft(), box.bottomLeft() - QPoint(0, 1), Light);
    line(painter, box.bottomLeft(), box.bottomRight(), DarkShadow);
    line(painter, box.topRight(), box.bottomRight(), DarkShadow);
    // A grey line one pixel inside the dark edge gives the bevel its second step.
    line(painter, box.bottomLeft() + QPoint(1, -1), box.bottomRight() - QPoint(1, 1), Shadow);
    line(painter, box.topRight() + QPoint(-1, 1), box.bottomRight() - QPoint(1, 1), Shadow);
}

// The symbol on a caption box, drawn within its inner square.
enum class Symbol { Minimize, Maximize, Close };

void captionBox(QPainter& painter, int left, Symbol symbol, bool enabled) {
    const QRect box(left, BoxTop, BoxWidth, BoxHeight);
    raised(painter, box);
    // Insetting 5 across and 4 down leaves an 8 by 8 inner square in the 18 by 16 box.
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
        case Symbol::Maximize: {
            line(painter, r.topLeft(), r.topRight(), colour);
            line(painter, r.bottomLeft(), r.bottomRight(), colour);
            line(painter, r.topLeft(), r.bottomLeft(), colour);
            line(painter, r.topRight(), r.bottomRight(), colour);
            // A second top line makes the maximise square's top edge two pixels thick.
            line(painter, QPoint(r.left(), r.top() + 1), QPoint(r.right() - 1, r.top() + 1),
                 colour);
            break;
        }
        case Symbol::Close:
            // The diagonals end one pixel past the inner square, so with flat caps each stroke
            // still covers its last pixel.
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

QImage framedWindow(const QImage& client, const QString& caption, const QImage& icon) {
    const qreal ratio = client.devicePixelRatio();
    // A 2x client of 400 by 300 device pixels is 200 by 150 logical, giving a window of 206 by 180
    // logical and 412 by 360 device pixels.
    const QSize clientSize = client.deviceIndependentSize().toSize();
    const int width = clientSize.width() + 2 * Frame;
    const int height = clientSize.height() + Frame + TitleHeight + Frame;
    QImage window(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
    window.setDevicePixelRatio(ratio);
    QPainter painter(&window);

    // The frame: face colour with a raised outer edge.
    painter.fillRect(QRect(0, 0, width, height), Face);
    // Light lines one pixel in on top and left, shadow one in on bottom and right, and dark shadow
    // on the outermost bottom and right edges.
    line(painter, QPoint(1, 1), QPoint(width - 3, 1), Light);
    line(painter, QPoint(1, 1), QPoint(1, height - 3), Light);
    line(painter, QPoint(1, height - 2), QPoint(width - 2, height - 2), Shadow);
    line(painter, QPoint(width - 2, 1), QPoint(width - 2, height - 2), Shadow);
    line(painter, QPoint(0, height - 1), QPoint(width - 1, height - 1), DarkShadow);
    line(painter, QPoint(width - 1, 0), QPoint(width - 1, height - 1), DarkShadow);

    // The title bar of the active window.
    const QRect title(Frame, Frame, width - 2 * Frame, TitleHeight - 1);
    QLinearGradient shade(title.topLeft(), title.topRight());
    shade.setColorAt(0, QColor(10, 36, 106));
    shade.setColorAt(1, QColor(166, 202, 240));
    painter.fillRect(title, shade);
    // The icon fills a 16 by 16 logical rectangle, so an icon of 32 device pixels maps one to one
    // at ratio 2.
    painter.drawImage(QRect(Frame + 2, Frame + 4, 16, 16), icon);
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(Frame + 22, Frame, 180, TitleHeight - 1), Qt::AlignVCenter, caption);

    // Boxes are placed leftward from the close box, 5 pixels inside the frame; maximise and
    // minimise touch, with a 2-pixel gap only before the close box.
    const int closeLeft = width - Frame - 5 - BoxWidth;
    captionBox(painter, closeLeft, Symbol::Close, true);
    captionBox(painter, closeLeft - 2 - BoxWidth, Symbol::Maximize, false);
    captionBox(painter, closeLeft - 2 - 2 * BoxWidth, Symbol::Minimize, true);

    // The client goes last, at the frame's inner corner below the title bar, so nothing painted
    // earlier lies over it.
    painter.drawImage(Frame, Frame + TitleHeight, client);
    return window;
}

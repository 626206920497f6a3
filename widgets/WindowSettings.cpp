/*
 * Turns one WindowSettings row into a top-level window: its flags, title, fixed size, background,
 * font and accessible reading order. A centred window also gets a FirstShowCentring filter that
 * acts on the first Show only.
 */
#include "widgets/WindowSettings.h"

#include "platform/windowsystem/Centring.h"
#include "widgets/Accessible.h"

#include <QEvent>
#include <QWidget>

namespace {

Qt::WindowFlags flagsFor(const WindowSettings& settings) {
    const TitleBarButtons& buttons = settings.buttons;
    const bool normal = settings.frame == WindowFrame::Normal;
    // A tool frame can have a window menu and close button, but never a minimise or maximise
    // button.
    Qt::WindowFlags flags = normal ? Qt::Window : Qt::Tool;
    // With CustomizeWindowHint, only the hints set here show, so clearing windowMenu also drops
    // the close button.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons.windowMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (normal && buttons.minimize) flags |= Qt::WindowMinimizeButtonHint;
    if (normal && buttons.maximize) flags |= Qt::WindowMaximizeButtonHint;
    if (settings.staysOnTop) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

// Centres its window as it first shows, and then goes.
class FirstShowCentring : public QObject {
public:
    explicit FirstShowCentring(QWidget& window) : QObject(&window), window(window) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window && event->type() == QEvent::Show) {
            centreOnScreen(window);
            // Deletion is deferred and the filter removed, so later shows leave the window where
            // the user put it.
            deleteLater();
            window.removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget& window;
};

} // namespace

void applyWindowSettings(QWidget& window, const WindowSettings& settings) {
    window.setObjectName(QString::fromLatin1(settings.name));
    window.setWindowFlags(flagsFor(settings));
    window.setWindowTitle(QString::fromLatin1(settings.caption));
    window.setFixedSize(settings.clientWidth, settings.clientHeight);
    window.setFocusPolicy(Qt::NoFocus);
    // Key compression is off, so each key press arrives as its own event.
    window.setAttribute(Qt::WA_KeyCompression, false);
    // The background is filled with the palette's Window colour, which is set next.
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, toQColor(settings.color));
    window.setPalette(palette);
    window.setFont(settings.font.toQFont());
    readControlsInReadingOrder(window);
    if (settings.centred) new FirstShowCentring(window);
}

void showActive(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void setClientHeight(QWidget& window, int height) {
    // The position is read before resizing and restored after, so the top-left corner stays put.
    const QPoint topLeft = window.pos();
    window.setFixedSize(window.width(), height);
    window.move(topLeft);
}

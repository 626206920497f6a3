/*
 * Turns one row of window settings into a configured top-level widget: flags from frame and
 * buttons, title, fixed client size, colour, font and reading order, plus a one-shot centring
 * helper when asked. Also shows a window in front, and changes a window's client height without
 * moving it.
 */
#include "platform/widgets/WindowSettings.h"

#include "platform/widgets/Accessible.h"
#include "platform/widgets/Centring.h"

#include <QEvent>
#include <QWidget>

namespace {

Qt::WindowFlags flagsFor(const WindowSettings& settings) {
    const TitleBarButtons& buttons = settings.Buttons;
    const bool normal = settings.Frame == WindowFrame::Normal;
    // A frame other than Normal becomes a tool window, which gets no minimise or maximise button
    // here; CustomizeWindowHint lets only the hints added below appear.
    Qt::WindowFlags flags = normal ? Qt::Window : Qt::Tool;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons.WindowMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (normal && buttons.Minimize) flags |= Qt::WindowMinimizeButtonHint;
    if (normal && buttons.Maximize) flags |= Qt::WindowMaximizeButtonHint;
    if (settings.StaysOnTop) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

// Centres its window as it first shows, and then goes.
class FirstShowCentring : public QObject {
public:
    explicit FirstShowCentring(QWidget& window) : QObject(&window), Window(window) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &Window && event->type() == QEvent::Show) {
            centreOnScreen(Window);
            // Deleted later rather than at once because this filter is still handling the event;
            // returning false lets the window handle Show as usual.
            deleteLater();
            Window.removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget& Window;
};

} // namespace

void applyWindowSettings(QWidget& window, const WindowSettings& settings) {
    window.setObjectName(QString::fromLatin1(settings.Name));
    window.setWindowFlags(flagsFor(settings));
    window.setWindowTitle(QString::fromLatin1(settings.Caption));
    window.setFixedSize(settings.ClientWidth, settings.ClientHeight);
    window.setFocusPolicy(Qt::NoFocus);
    window.setAttribute(Qt::WA_KeyCompression, false);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, toQColor(settings.Color));
    window.setPalette(palette);
    window.setFont(settings.Font.toQFont());
    readControlsInReadingOrder(window);
    // The helper's parent is the window, so it is freed with the window even if the window never
    // shows.
    if (settings.Centred) new FirstShowCentring(window);
}

void showActive(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void setClientHeight(QWidget& window, int height) {
    const QPoint topLeft = window.pos();
    // The top-left is read before the resize and set again after it, so only the height changes.
    window.setFixedSize(window.width(), height);
    window.move(topLeft);
}

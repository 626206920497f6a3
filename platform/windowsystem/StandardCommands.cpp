#include "platform/windowsystem/StandardCommands.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <array>

namespace {

bool resizable(const QWidget& window) {
    return window.minimumSize() != window.maximumSize();
}

bool normal(const QWidget& window) {
    return !window.isMinimized() && !window.isMaximized();
}

// Moves the window with the arrow keys until Enter or a click keeps the place or Escape
// puts it back: the move of a desktop that offers none to programs.
class KeyboardMove : public QObject {
public:
    static constexpr const char* Name = "KeyboardMove";

    explicit KeyboardMove(QWidget& window) : QObject(&window), window(window), start(window.pos()) {
        setObjectName(Name);
        window.installEventFilter(this);
        window.grabKeyboard();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) {
            finish();
            return true;
        }
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        for (const Step& step : Steps)
            if (step.key == key) window.move(window.pos() + QPoint(step.dx, step.dy));
        if (key == Qt::Key_Escape) window.move(start);
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) finish();
        // Every key belongs to the move while it lasts.
        return true;
    }

private:
    struct Step {
        int key, dx, dy;
    };
    static constexpr int Pixels = 8;
    static constexpr std::array<Step, 4> Steps = {{
        {Qt::Key_Left, -Pixels, 0},
        {Qt::Key_Right, Pixels, 0},
        {Qt::Key_Up, 0, -Pixels},
        {Qt::Key_Down, 0, Pixels},
    }};

    void finish() {
        // Over at once, though the object goes later: a new move may start before that.
        setObjectName(QString());
        window.removeEventFilter(this);
        window.releaseKeyboard();
        deleteLater();
    }

    QWidget& window;
    const QPoint start;
};

void move(QWidget& window) {
    bringToFront(window);
    // The desktop's own move where it has one; it follows the mouse.
    if (QWindow* handle = window.windowHandle(); handle && handle->startSystemMove()) return;
    if (!window.findChild<QObject*>(KeyboardMove::Name, Qt::FindDirectChildrenOnly))
        new KeyboardMove(window);
}

void size(QWidget& window) {
    if (QWindow* handle = window.windowHandle())
        handle->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
}

const std::array<StandardCommand, 6> Commands = {{
    {"&Restore", [](const QWidget& w) { return !normal(w); },
     [](QWidget& w) {
         w.showNormal();
         bringToFront(w);
     }},
    {"&Move", normal, move},
    {"&Size", [](const QWidget& w) { return normal(w) && resizable(w); }, size},
    {"Mi&nimize",
     [](const QWidget& w) {
         return bool(w.windowFlags() & Qt::WindowMinimizeButtonHint) && !w.isMinimized();
     },
     [](QWidget& w) { w.showMinimized(); }},
    {"Ma&ximize",
     [](const QWidget& w) {
         return bool(w.windowFlags() & Qt::WindowMaximizeButtonHint) && resizable(w) &&
                !w.isMaximized();
     },
     [](QWidget& w) { w.showMaximized(); }},
    {"&Close", [](const QWidget& w) { return bool(w.windowFlags() & Qt::WindowCloseButtonHint); },
     [](QWidget& w) { w.close(); }, true},
}};

} // namespace

std::span<const StandardCommand> standardCommands() {
    return Commands;
}

void runStandardCommand(QWidget& window, const StandardCommand& command) {
    if (command.applies(window)) command.run(window);
}

void bringToFront(QWidget& window) {
    if (window.isMinimized()) window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

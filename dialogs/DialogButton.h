#pragma once

#include <QPushButton>

#include <functional>

// A push button of a window that is no QDialog, answering the keys as a dialog's would:
// Return or Enter clicks the focused button, and Return or Enter that reaches the window
// unused (no focused control took it) clicks the window's default button, which keeps its
// look while the focus moves. A click runs its action once no command is waiting, with
// failures going to the error box.
class DialogButton : public QPushButton {
public:
    DialogButton(QWidget* window, std::function<void()> action);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> action;
};

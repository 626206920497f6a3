#pragma once

#include <QPlainTextEdit>

// The agreement: read-only text that the mouse and the keyboard still select, copy and
// scroll (it keeps a caret), wrapped at its width and scrolled up and down. Return belongs to
// it, as to any box of several lines: it never reaches the window's default button.
class AgreementText : public QPlainTextEdit {
public:
    explicit AgreementText(QWidget* window);

    // Each line of text ends with a line break, the last one may end without.
    void setLatin1Text(const QByteArray& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

#pragma once

#include <QString>

#include <string>

class QWidget;

// Shows a failed command's message. The real one is a modal box with the critical icon and
// an OK button; tests pass a capture in its place so that no real box ever opens.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    virtual void show(QWidget* parent, const std::string& title, const std::string& message) = 0;
};

// The real box: modal, its message plain text.
class ModalErrorBox final : public ErrorBox {
public:
    void show(QWidget* parent, const std::string& title, const std::string& message) override;
};

// An 8-bit message as the real box shows it: every character of a refused text can be seen,
// each control character other than a line break standing as its picture (NUL as U+2400,
// DEL as U+2421). A line break is a line feed, with or without a carriage return before it.
QString visibleMessage(const std::string& message);

// Title of a program file by the rule the error box is titled by: its name up to its first
// ".", every character after the first in lower case ("/usr/bin/OSTAVIN.bin" gives "Ostavin").
std::string applicationTitle(const std::string& programPath);
// A message as the error box shows it: a full stop is added unless the text ends in a
// character that sorts at or before ".". A message longer than a screen is shortened to its
// start and its end, with "..." between them.
std::string errorBoxText(const std::string& message);

// Shows a failed command's message in box over parent, titled with the program's name; the
// program then carries on.
void showFailure(ErrorBox& box, QWidget* parent, const std::string& message);

#pragma once

#include <string>

class QWidget;

// Shows a failed command's message. The real one is a modal box with the critical icon and
// an OK button; tests install a capture so that no real box ever opens.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    virtual void Show(QWidget* parent, const std::string& title, const std::string& message) = 0;
};

// The box in use; nullptr restores the real one.
ErrorBox& CurrentErrorBox();
void SetErrorBox(ErrorBox* box);

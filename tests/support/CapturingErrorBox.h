#pragma once

#include "ui/ErrorBox.h"

#include <string>
#include <vector>

// Takes the place of the modal error box where a test passes it in, and keeps what it was
// asked to show.
class CapturingErrorBox : public ErrorBox {
public:
    void show(QWidget*, const std::string& title, const std::string& message) override {
        shown.push_back({title, message});
    }

    struct Box {
        std::string title, message;
    };
    std::vector<Box> shown;
};

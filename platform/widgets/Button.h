#pragma once

#include "platform/widgets/Component.h"
#include "platform/widgets/Font.h"

#include <QPushButton>

#include <functional>
#include <string>

class TForm;

// A push button that takes the focus. Return or Enter clicks the focused button; the
// form's default button is drawn as such.
class TButton : public QPushButton, public TComponent {
public:
    explicit TButton(TForm* owner);

    void SetBounds(int left, int top, int width, int height);
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetFont(const TFont& font);
    void SetDefault(bool on);
    bool Default() const { return isDefault(); }

    std::function<void()> OnClick;
    void Click();
};

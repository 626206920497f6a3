#pragma once

#include "platform/widgets/Component.h"
#include "platform/widgets/Font.h"

#include <QPushButton>

#include <functional>
#include <string>

class TForm;

// A push button that takes the focus. Return or Enter clicks the focused button. The
// form's default button keeps its look while the focus moves, and Return or Enter that
// reaches the form unused (no focused control took it) clicks it.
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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

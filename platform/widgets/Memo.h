#pragma once

#include "platform/widgets/Component.h"
#include "platform/widgets/Font.h"

#include <QPlainTextEdit>

#include <string>

class TForm;

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line text box. Read-only, its text can still be selected, copied and scrolled with
// the mouse and the keyboard. Lines wrap at its width unless it scrolls sideways. Return
// belongs to it, as to any box of several lines: it never reaches the window's default button.
class TMemo : public QPlainTextEdit, public TComponent {
public:
    explicit TMemo(TForm* owner);

    void SetBounds(int left, int top, int width, int height);
    // Each line of text ends with a line break, the last one may end without.
    void SetText(const std::string& text);
    std::string Text() const;
    int LineCount() const { return blockCount(); }
    void SetFont(const TFont& font);
    void SetReadOnly(bool on);
    bool ReadOnly() const { return isReadOnly(); }
    void SetScrollBars(TScrollStyle style);
    // Shown when the mouse rests on the memo, while ShowHint is on.
    void SetHint(const std::string& hint);
    void SetShowHint(bool on);
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateToolTip();

    std::string HintText;
    bool ShowsHint = false;
};

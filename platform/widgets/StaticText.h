#pragma once

#include "platform/widgets/Component.h"
#include "platform/widgets/Font.h"

#include <QLabel>

#include <string>

class TForm;

// A line of text in a window of its own, on the form's colour; it takes the size of its
// text and never the focus.
class TStaticText : public QLabel, public TComponent {
public:
    explicit TStaticText(TForm* owner);

    void SetBounds(int left, int top, int width, int height);
    void SetCaption(const std::string& caption);
    std::string Caption() const;
    void SetFont(const TFont& font);
};

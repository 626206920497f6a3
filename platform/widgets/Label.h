#pragma once

#include "platform/widgets/Font.h"
#include "platform/widgets/GraphicControl.h"

#include <string>

// A windowless caption on its form's background colour. With AutoSize on, the control takes
// the size of its text (keeping its width when the text wraps).
class TLabel : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return LabelCaption; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return LabelFont; }
    void SetAutoSize(bool on);
    bool AutoSize() const { return FitsText; }
    void SetWordWrap(bool on);
    bool WordWrap() const { return Wraps; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int TextFlags() const;
    void FitText();

    std::string LabelCaption;
    TFont LabelFont;
    bool FitsText = true;
    bool Wraps = false;
};

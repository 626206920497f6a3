#pragma once

#include "platform/text/DeviceContext.h"

#include <QFont>

#include <map>

class QPainter;

// The text surface on a QPainter: on a QImage or inside a widget's paint event. Each call
// leaves the painter's own state (font, pen, clip, transform) as it found it.
class PainterDeviceContext : public DeviceContext {
public:
    // Starts in opaque mode with the painter's pen colour and font, no extra spacing and
    // text anchored at its top left.
    PainterDeviceContext(QPainter& painter, QColor background);

    // The painter's font at construction, always selectable and never deleted.
    static constexpr FontHandle OwnFont = 1;

    void setBackgroundMode(BackgroundMode mode) override { Mode = mode; }
    void setBackgroundColor(QColor color) override { Background = color; }
    void setTextColor(QColor color) override { Foreground = color; }
    void setCharacterExtra(int extra) override { CharacterExtra = extra; }

    FontHandle makeFont(const FontRequest& request) override;
    FontHandle selectFont(FontHandle font) override;
    void deleteFont(FontHandle font) override;

    int drawTextInRect(std::string_view text, TextRect& rect, TextFormatFlags flags) override;

    void setTextAnchor(TextAnchor anchor) override { Anchor = anchor; }
    void drawTextAt(int x, int y, std::string_view text,
                    const std::optional<TextRect>& clip) override;

    // The Qt font that text is drawn in now: the selected font with the character spacing.
    QFont drawingFont() const;

private:
    struct MadeFont {
        QFont Font;
        int Escapement = 0;
    };

    void beginDrawing(const std::optional<TextRect>& clip, QPointF pivot);

    QPainter& Painter;
    BackgroundMode Mode = BackgroundMode::Opaque;
    QColor Background;
    QColor Foreground;
    int CharacterExtra = 0;
    TextAnchor Anchor;
    std::map<FontHandle, MadeFont> Fonts;
    FontHandle Selected = OwnFont;
    FontHandle NextFont = OwnFont + 1;
};

#pragma once

#include <QColor>

#include <optional>
#include <string>
#include <string_view>

// A rectangle by its edges; Right and Bottom lie just outside it.
struct TextRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int width() const { return Right - Left; }
    int height() const { return Bottom - Top; }
    bool operator==(const TextRect&) const = default;
};

enum class BackgroundMode {
    Transparent, // only the glyphs are drawn
    Opaque,      // each drawn text's cells are filled with the background colour first
};

// How drawTextInRect lays text out; combine with |. No flag means left, top, clipped,
// ampersands as mnemonic prefixes, lines broken only at line breaks.
enum TextFormat : unsigned {
    TextCenter = 1u << 0,             // centred horizontally
    TextRight = 1u << 1,              // right-aligned
    TextVerticalCenter = 1u << 2,     // centred vertically (single line only)
    TextBottom = 1u << 3,             // at the bottom (single line only)
    TextWordBreak = 1u << 4,          // wrap between words at the rectangle's width
    TextSingleLine = 1u << 5,         // one line: line breaks do not break it
    TextNoClip = 1u << 6,             // may draw beyond the rectangle
    TextLiteralAmpersands = 1u << 7,  // "&" is an ordinary character, not a mnemonic prefix
    TextEndEllipsis = 1u << 8,        // a line too wide is shortened at its end, with "..."
    TextPathEllipsis = 1u << 9,       // ... shortened in the middle, keeping the last path part
    TextEditControlLayout = 1u << 10, // a partly visible last line is left out, long words break
    TextMeasureOnly = 1u << 11,       // draw nothing; fit Right and Bottom to the text
};
using TextFormatFlags = unsigned;

// Which point of a text drawTextAt's reference point stands for.
enum class AnchorX { Left, Center, Right };
enum class AnchorY { Top, Baseline, Bottom };
struct TextAnchor {
    AnchorX Horizontal = AnchorX::Left;
    AnchorY Vertical = AnchorY::Top;
    bool operator==(const TextAnchor&) const = default;
};

enum class FontQuality { Default, AntiAliased };

// A logical font as the surface is asked for it; the surface picks the nearest face.
struct FontRequest {
    std::string Face;
    int Height = 0;     // > 0: cell height, < 0: character height, 0: the surface's default
    int Width = 0;      // average character width; 0 matches the height
    int Escapement = 0; // baseline angle in tenths of a degree, counter-clockwise
    int Weight = 0;     // 1 to 1000, 400 normal, 700 bold; 0 lets the surface choose
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    FontQuality Quality = FontQuality::Default;
    bool operator==(const FontRequest&) const = default;
};

// Fonts are owned by the surface and named by handles; NoFont names none.
using FontHandle = int;
constexpr FontHandle NoFont = 0;

// A surface to draw 8-bit text on (Latin-1, cut at the first NUL), with the state that
// text drawing reads: background mode and colour, text colour, character spacing, the
// selected font and the anchor of point-placed text.
class DeviceContext {
public:
    virtual ~DeviceContext() = default;

    virtual void setBackgroundMode(BackgroundMode mode) = 0;
    virtual void setBackgroundColor(QColor color) = 0;
    virtual void setTextColor(QColor color) = 0;
    // Extra space added after each character, in pixels.
    virtual void setCharacterExtra(int extra) = 0;

    // Returns NoFont when the font cannot be made.
    virtual FontHandle makeFont(const FontRequest& request) = 0;
    // Returns the font selected before, or NoFont (and changes nothing) for an unknown handle.
    virtual FontHandle selectFont(FontHandle font) = 0;
    // The selected font and the surface's own font are not deleted.
    virtual void deleteFont(FontHandle font) = 0;

    // Lays the text out in rect by flags and draws it; returns the distance from rect's top
    // to the bottom of the text. With TextMeasureOnly draws nothing and fits rect's Right
    // and Bottom to the text.
    virtual int drawTextInRect(std::string_view text, TextRect& rect, TextFormatFlags flags) = 0;

    virtual void setTextAnchor(TextAnchor anchor) = 0;
    // Draws one line with its anchor at (x, y), clipped to clip when one is given.
    virtual void drawTextAt(int x, int y, std::string_view text,
                            const std::optional<TextRect>& clip) = 0;
};

// The part of an 8-bit text that is drawn: everything before the first NUL.
inline std::string_view drawnPart(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

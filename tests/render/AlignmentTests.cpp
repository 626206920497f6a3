/*
 * Checks where the effect text renderer puts ink for each alignment code. Each case builds an
 * EffectTextCall with boxCall, draws it on blank paper through drawOnPaper, and measures the
 * bounds of the dark pixels; the Drawing's result is compared with line heights. Rectangle codes
 * are tabled by placement, wrapping, clipping and mnemonic handling, and point codes by the anchor
 * they put at (x, y). Two mode tests show how x and left choose between the given rectangle, a
 * default rectangle and drawing at a point.
 */
#include "EffectTextCall.h"
#include "Pixels.h"

#include "render/EffectFont.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Texts in a 16-pixel monospaced font laid out in the box (20, 20, 120, 80) of a 160 x 110
// image.
const QRect Box(20, 20, 100, 60);

// Only the rectangle fields are filled; x and y keep their defaults, under which the call draws in
// the rectangle.
EffectTextCall boxCall(int alignment, std::string_view text) {
    EffectTextCall call;
    call.text = text;
    call.left = Box.left(), call.top = Box.top();
    call.right = Box.left() + Box.width(), call.bottom = Box.top() + Box.height();
    call.alignment = alignment;
    call.fontStyle = 0;
    call.fontHeight = -16;
    call.weight = 400;
    call.faceName = "Courier New";
    return call;
}

Drawing drawnInBox(int alignment, std::string_view text) {
    return drawOnPaper(boxCall(alignment, text), {160, 110});
}

QRect inkIn(int alignment, std::string_view text) {
    return darkPixels(drawnInBox(alignment, text).image).bounds;
}

struct RectangleCase {
    int code;
    char horizontal; // 'L'eft, 'C'entre, 'R'ight
    char vertical;   // 'T'op, 'M'iddle, 'B'ottom
    bool wraps;      // between words, at the box's width
    bool clips;      // to the box
    bool mnemonics;  // "&" marks the next character, which it underlines
};

std::vector<RectangleCase> rectangleCases() {
    std::vector<RectangleCase> cases = {
        {-3, 'L', 'T', false, true, true},  {-2, 'L', 'T', false, true, true},
        {-1, 'L', 'T', true, true, false},  {0, 'C', 'T', true, true, false},
        {1, 'L', 'T', true, true, false},   {2, 'R', 'T', true, true, false},
        {3, 'L', 'T', true, false, false},  {4, 'C', 'T', true, false, false},
        {5, 'L', 'T', true, false, false},  {6, 'R', 'T', true, false, false},
        {10, 'C', 'M', false, true, false}, {11, 'C', 'T', false, true, false},
        {12, 'C', 'B', false, true, false}, {13, 'L', 'M', false, true, false},
        {14, 'L', 'T', false, true, false}, {15, 'L', 'B', false, true, false},
        {16, 'R', 'M', false, true, false}, {17, 'R', 'T', false, true, false},
        {18, 'R', 'B', false, true, false},
    };
    // 20 to 28 are 10 to 18 unclipped.
    for (int code = 10; code <= 18; ++code) {
        // Copies the 10 to 18 row and switches clipping off, so 21 becomes 11 unclipped: centred
        // at the top.
        RectangleCase unclipped = *std::find_if(
            cases.begin(), cases.end(), [code](const RectangleCase& c) { return c.code == code; });
        unclipped.code += 10;
        unclipped.clips = false;
        cases.push_back(unclipped);
    }
    // No code of their own: at the top left, unwrapped, clipped, "&" as it is.
    for (int code : {-4, 7, 9, 19, 29, 100})
        cases.push_back({code, 'L', 'T', false, true, false});
    return cases;
}

TEST(EffectTextAlignment, RectangleCodesPlaceWrapClipAndMarkTheText) {
    // Line height of the effect font, the unit for vertical placement and for the returned result.
    const int line = QFontMetrics(effectFont(boxCall(0, ""))).height();
    constexpr int Slack = 3; // a glyph's side bearing and the rounding of a centre
    for (const RectangleCase& c : rectangleCases()) {
        SCOPED_TRACE("alignment " + std::to_string(c.code));
        const Drawing two = drawnInBox(c.code, "00");
        const QRect ink = darkPixels(two.image).bounds;
        ASSERT_FALSE(ink.isEmpty());
        if (c.horizontal == 'L') {
            EXPECT_NEAR(ink.left(), Box.left(), Slack);
        }
        if (c.horizontal == 'C') {
            EXPECT_NEAR(ink.center().x(), Box.center().x(), Slack);
        }
        if (c.horizontal == 'R') {
            EXPECT_NEAR(ink.right(), Box.right(), Slack);
        }
        // Expected offset of the text inside the 60-pixel box: 0 at the top, (60 - line) / 2 in
        // the middle, 60 - line at the bottom. With an 18-pixel line that gives 21 and 42.
        const int top = c.vertical == 'T'   ? 0
                        : c.vertical == 'M' ? (Box.height() - line) / 2
                                            : Box.height() - line;
        // The returned value equals that offset plus one line.
        EXPECT_EQ(two.result, top + line);
        EXPECT_GE(ink.top(), Box.top() + top);
        EXPECT_LT(ink.bottom(), Box.top() + top + line);

        const Drawing words = drawnInBox(c.code, "00 00 00 00 00 00");
        // Six short words are wider than the 100-pixel box, so ink taller than one line shows
        // wrapping; at the top the result then counts two lines.
        EXPECT_EQ(darkPixels(words.image).bounds.height() > line, c.wraps);
        if (c.vertical == 'T') {
            EXPECT_EQ(words.result, c.wraps ? 2 * line : line);
        }

        const QRect longWord = inkIn(c.code, "00000000000000000000");
        // Twenty digits overflow the box, so ink staying inside it shows clipping.
        EXPECT_EQ(Box.contains(longWord), c.clips);

        const QRect marked = inkIn(c.code, "&0");
        const QRect zero = inkIn(c.code, "0");
        // With mnemonics the & is not drawn, so the width stays near that of a single 0, and the
        // underline pushes the ink's bottom lower.
        EXPECT_EQ(marked.width() > zero.width() + 4, !c.mnemonics); // the ampersand itself
        EXPECT_EQ(marked.bottom() > zero.bottom(), c.mnemonics);    // the underline
    }
}

TEST(EffectTextAlignment, EndEllipsisShortensALineToFit) {
    // Code -2 ends an overlong line with dots: the ink stops before the box's right edge but
    // within 30 pixels of it.
    const QImage drawn = drawnInBox(-2, "WWWWWWWWWWWWWWWWWWWW").image;
    const QRect ink = darkPixels(drawn).bounds;
    EXPECT_LT(ink.right(), Box.right());
    EXPECT_GT(ink.right(), Box.right() - 30);
    // The dots: ink low in the line at the right end, none above it.
    const QRect dots = darkPixels(drawn.copy(ink.right() - 3, 0, 4, 110)).bounds;
    EXPECT_GT(dots.top(), Box.top() + QFontMetrics(effectFont(boxCall(-2, ""))).ascent() / 2);
}

TEST(EffectTextAlignment, PointCodesPlaceTheTextAroundThePoint) {
    const QFont font = effectFont(boxCall(0, ""));
    const QFontMetrics metrics(font);
    // Four digits' advance; the ink must be at least this minus 6 wide, showing the whole text was
    // drawn.
    const int width = 4 * metrics.horizontalAdvance(u'0');
    const QPoint point(150, 60);
    const std::vector<std::pair<int, Qt::Alignment>> cases = {
        {0, Qt::AlignHCenter | Qt::AlignBaseline},
        {1, Qt::AlignHCenter | Qt::AlignTop},
        {2, Qt::AlignHCenter | Qt::AlignBottom},
        {3, Qt::AlignLeft | Qt::AlignBaseline},
        {4, Qt::AlignLeft | Qt::AlignTop},
        {5, Qt::AlignLeft | Qt::AlignBottom},
        {6, Qt::AlignRight | Qt::AlignBaseline},
        {7, Qt::AlignRight | Qt::AlignTop},
        {8, Qt::AlignRight | Qt::AlignBottom},
        {9, Qt::AlignHCenter | Qt::AlignBaseline},
        {50, Qt::AlignHCenter | Qt::AlignBaseline},
        // A negative code draws from the top left, as text starts.
        {-1, Qt::AlignLeft | Qt::AlignTop},
    };
    for (auto [code, anchor] : cases) {
        SCOPED_TRACE("alignment " + std::to_string(code));
        EffectTextCall call = boxCall(code, "0000");
        call.x = point.x(), call.y = point.y();
        // A left of -1 sets the rectangle aside and draws at (x, y); the result is then 0.
        call.left = -1;
        const Drawing drawn = drawOnPaper(call, {320, 120});
        EXPECT_EQ(drawn.result, 0);
        const QRect ink = darkPixels(drawn.image).bounds;
        EXPECT_GT(ink.width(), width - 6);
        if (anchor & Qt::AlignLeft) {
            EXPECT_NEAR(ink.left(), point.x(), 2);
        }
        if (anchor & Qt::AlignHCenter) {
            EXPECT_NEAR(ink.center().x(), point.x(), 2);
        }
        if (anchor & Qt::AlignRight) {
            EXPECT_NEAR(ink.right(), point.x(), 2);
        }
        // Digits stand on the baseline, below the cell's top.
        int baseline = point.y();
        // The anchor's vertical part moves the baseline: a top anchor puts it one ascent below y,
        // a bottom anchor one descent above. The digits' ink ends one pixel above the baseline.
        if (anchor & Qt::AlignTop) baseline += metrics.ascent();
        if (anchor & Qt::AlignBottom) baseline -= metrics.descent();
        EXPECT_NEAR(ink.bottom(), baseline - 1, 1);
        EXPECT_GE(ink.top(), baseline - metrics.ascent());
    }
}

TEST(EffectTextModes, MinusOneXChoosesTheRectangleWhateverY) {
    const int line = QFontMetrics(effectFont(boxCall(0, ""))).height();
    EffectTextCall call = boxCall(4, "12");
    // With x at its default, the rectangle is used and y is ignored. An x of -2 with left -1 draws
    // at (x, y), with ink starting left of 8.
    call.y = 77;
    const QRect inRectangle = darkPixels(drawOnPaper(call, {160, 110}).image).bounds;
    EXPECT_GE(inRectangle.top(), Box.top());
    EXPECT_LT(inRectangle.bottom(), Box.top() + line);

    call.x = -2;
    call.left = -1;
    const QRect atPoint = darkPixels(drawOnPaper(call, {160, 110}).image).bounds;
    EXPECT_GE(atPoint.top(), 77);
    EXPECT_LT(atPoint.bottom(), 77 + line);
    EXPECT_LT(atPoint.left(), 8);
}

TEST(EffectTextModes, NegativeLeftMeansTheDefaultRectangleOrNoClip) {
    EffectTextCall call = boxCall(4, "12");
    call.left = -5, call.top = 40, call.right = 1000, call.bottom = 900;
    const QRect inDefault = darkPixels(drawOnPaper(call).image).bounds;
    // A left of -5 ignores the given rectangle and draws in the default (0, 0, 300, 300) noted
    // beside the check.
    EXPECT_LT(inDefault.top(), 16); // (0, 0, 300, 300)
    EXPECT_LT(inDefault.left(), 4);

    // With a point set and left negative, text at y 0 is drawn unclipped. A left of 0 restores the
    // given rectangle as the clip, which lies below the text, so nothing shows.
    call.x = 8, call.y = 0;
    EXPECT_FALSE(darkPixels(drawOnPaper(call).image).bounds.isEmpty());
    call.left = 0; // clipped to (0, 40, 1000, 900), below the text
    EXPECT_TRUE(drawOnPaper(call).image == blankPaper());
}

} // namespace

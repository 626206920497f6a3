/*
 * Tests PainterDeviceContext by drawing onto an offscreen image and judging the result from its
 * pixels. The fixture sets up black text in a 16-pixel fixed-pitch font on light paper, and the
 * helpers from Pixels.h report the bounds and counts of dark or background-coloured pixels. Drawn
 * ends the painter so the image can be read, so a test that draws again must begin the painter
 * anew, either directly or through Restart. Draw and Measure wrap drawTextInRect, which returns
 * the height of the laid-out text. The last two tests call painterFont directly.
 */
#include "Pixels.h"

#include "platform/text/PainterDeviceContext.h"
#include "platform/text/PainterFont.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// With this flag '&' is drawn as an ordinary character rather than marking a mnemonic, so every
// string below draws exactly as written.
constexpr TextFormatFlags Literal = TextLiteralAmpersands;

// Black text in a 16-pixel monospaced font on light paper, with a bluish background colour
// for opaque mode.
class PainterSurface : public testing::Test {
protected:
    const QColor Paper{240, 240, 240};
    const QColor Background{200, 220, 240};
    QImage Image{320, 120, QImage::Format_RGB32};
    QPainter Painter;
    // Built in SetUp because it needs the begun painter, and it is given the colour that opaque
    // mode fills with.
    std::unique_ptr<PainterDeviceContext> Dc;
    // The default font only makes the member constructible. SetUp replaces it with the metrics of
    // the font actually chosen, so expectations follow that font rather than the one requested.
    QFontMetrics Metrics{QFont()};

    void SetUp() override {
        Image.fill(Paper);
        Painter.begin(&Image);
        Dc = std::make_unique<PainterDeviceContext>(Painter, Background);
        // In transparent mode only the ink changes pixels. The opaque-mode test switches this
        // itself.
        Dc->setBackgroundMode(BackgroundMode::Transparent);
        Dc->setTextColor(Qt::black);
        // A negative height asks for a 16-pixel character size; the painterFont test checks the
        // same rule with -20 giving pixel size 20.
        Dc->selectFont(Dc->makeFont({.Face = "Courier New", .Height = -16}));
        Metrics = QFontMetrics(Dc->drawingFont());
    }

    // Returns the height of the text as laid out; TextRect is read as left, top, right, bottom.
    int Draw(std::string_view text, TextRect rect, TextFormatFlags flags) {
        return Dc->drawTextInRect(text, rect, flags);
    }
    // Fits rect to the text.
    int Measure(std::string_view text, TextRect& rect, TextFormatFlags flags) {
        // rect is both input and output: the call leaves the image untouched and shrinks or
        // extends rect to the text's size.
        return Dc->drawTextInRect(text, rect, flags | TextMeasureOnly);
    }

    // The image as drawn so far.
    QImage Drawn() {
        // Ending the painter finishes the drawing before the image is copied. The isActive check
        // allows Drawn to be called again after Restart or an earlier call.
        if (Painter.isActive()) Painter.end();
        return Image;
    }
    // Blank paper to draw on again, with the surface's state kept.
    void Restart() {
        // Only the image is renewed. The Dc keeps its font, colours, mode and anchor between
        // draws.
        Drawn();
        Image.fill(Paper);
        Painter.begin(&Image);
    }
};

TEST_F(PainterSurface, AlignsWithinTheRectangle) {
    // In the rect from x 20 to 200, right-aligned ink must end within 5 pixels of 200. The centred
    // ink must be centred on (20 + 200) / 2 = 110.
    Draw("0000", {20, 10, 200, 60}, Literal | TextWordBreak | TextRight);
    const QRect right = DarkPixels(Drawn()).Bounds;
    EXPECT_GE(right.right(), 195);
    EXPECT_LT(right.right(), 200);
    EXPECT_GT(right.left(), 140);

    Restart();
    Draw("0000", {20, 10, 200, 60}, Literal | TextWordBreak | TextCenter);
    const QRect centred = DarkPixels(Drawn()).Bounds;
    EXPECT_NEAR(centred.center().x(), 110, 2);
}

TEST_F(PainterSurface, SingleLinesSitAtTheTopMiddleOrBottom) {
    const int line = Metrics.height();
    // With the rect's top at 0, each return marks where the line ends. For an 18-pixel line,
    // centring gives (100 - 18) / 2 + 18 = 59.
    EXPECT_EQ(Draw("0", {0, 0, 50, 100}, Literal | TextSingleLine), line);
    EXPECT_EQ(Draw("0", {0, 0, 50, 100}, Literal | TextSingleLine | TextVerticalCenter),
              (100 - line) / 2 + line);
    EXPECT_EQ(Draw("0", {60, 0, 110, 100}, Literal | TextSingleLine | TextBottom), 100);
    // Only the column x 60..110, where the bottom-aligned line was drawn, is examined. Its ink
    // must fall within the last line height above 100.
    const QRect bottom = DarkPixels(Drawn().copy(60, 0, 50, 120)).Bounds;
    EXPECT_LT(bottom.bottom(), 100);
    EXPECT_GT(bottom.top(), 100 - line);
}

TEST_F(PainterSurface, OpaqueModeFillsTheTextCellsWithTheBackground) {
    // Spaces draw no ink, so any background-coloured pixel can only come from the opaque fill, and
    // there is none in transparent mode.
    Draw("    ", {20, 10, 300, 100}, Literal);
    EXPECT_EQ(PixelsOf(Drawn(), Background).Count, 0);

    // Drawn ended the painter, so it is begun again before the second draw.
    Painter.begin(&Image);
    Dc->setBackgroundMode(BackgroundMode::Opaque);
    Draw("    ", {20, 10, 300, 100}, Literal);
    const QRect cells = PixelsOf(Drawn(), Background).Bounds;
    EXPECT_EQ(cells.topLeft(), QPoint(20, 10));
    EXPECT_EQ(cells.height(), Metrics.height());
    // The fill covers exactly the four character cells from the rect's top-left, one line high,
    // within 2 pixels of four advances wide.
    EXPECT_NEAR(cells.width(), 4 * Metrics.horizontalAdvance(u'0'), 2);
}

TEST_F(PainterSurface, ClipsToTheRectangleUnlessToldNot) {
    // Ten W's are far wider than the 40 pixels from x 20 to 60. The copies below split the rows at
    // y 50, so each line is judged on its own.
    Draw("WWWWWWWWWW", {20, 10, 60, 40}, Literal | TextSingleLine);
    Draw("WWWWWWWWWW", {20, 60, 60, 90}, Literal | TextSingleLine | TextNoClip);
    const QImage drawn = Drawn();
    EXPECT_LT(DarkPixels(drawn.copy(0, 0, 320, 50)).Bounds.right(), 60);
    EXPECT_GT(DarkPixels(drawn.copy(0, 50, 320, 70)).Bounds.right(), 100);
}

TEST_F(PainterSurface, EndEllipsisShortensTheLineToFit) {
    const std::string text = "WWWWWWWWWWWWWWWWWWWW";
    // TextNoClip is set, so keeping the ink left of 120 shows the text itself was shortened rather
    // than clipped.
    Draw(text, {20, 10, 120, 40}, Literal | TextSingleLine | TextNoClip | TextEndEllipsis);
    const QImage drawn = Drawn();
    const QRect ink = DarkPixels(drawn).Bounds;
    EXPECT_LT(ink.right(), 120);
    EXPECT_GT(ink.right(), 90);
    // The dots: ink low in the line at the right end, none above it.
    const QRect dots = DarkPixels(drawn.copy(ink.right() - 5, 0, 6, 120)).Bounds;
    EXPECT_GT(dots.top(), 10 + Metrics.ascent() / 2);
}

TEST_F(PainterSurface, MeasuringDrawsNothingAndGivesTheWrappedSize) {
    TextRect rect{20, 10, 90, 100};
    const std::string text = "one two three four five";
    // The 70 pixels from x 20 to 90 force the five words onto at least three lines, with "three"
    // alone needing a line of its own width.
    const int height = Measure(text, rect, Literal | TextWordBreak);
    EXPECT_EQ(DarkPixels(Drawn()).Count, 0);
    EXPECT_GE(height, 3 * Metrics.height());
    EXPECT_EQ(height % Metrics.height(), 0);
    // Measuring moves the bottom to top plus height and narrows the right edge to the widest line.
    EXPECT_EQ(rect.Bottom, 10 + height);
    EXPECT_LE(rect.Right, 90);
    EXPECT_GE(rect.Right, 20 + Metrics.horizontalAdvance("three"));

    Painter.begin(&Image);
    // Drawing the same text returns the measured height, and the ink ends inside the last line.
    EXPECT_EQ(Draw(text, {20, 10, 90, 100}, Literal | TextWordBreak), height);
    const QRect ink = DarkPixels(Drawn()).Bounds;
    EXPECT_LT(ink.bottom(), 10 + height);
    EXPECT_GT(ink.bottom(), 10 + height - Metrics.height());
    EXPECT_LT(ink.right(), 90);
}

TEST_F(PainterSurface, EditControlLayoutLeavesOutAPartlyVisibleLastLine) {
    const int line = Metrics.height();
    // For an 18-pixel line the rect is 27 pixels tall, so the second line, which ends at 36, only
    // partly fits.
    const TextRect rect{0, 0, 100, line * 3 / 2};
    // Plain layout still reports all three lines even though the rect is shorter than they are.
    // Edit-control layout keeps only the whole first line.
    EXPECT_EQ(Draw("a\nb\nc", rect, Literal), 3 * line);
    EXPECT_EQ(Draw("a\nb\nc", rect, Literal | TextEditControlLayout), line);
}

TEST_F(PainterSurface, CharacterExtraWidensEachCharacter) {
    TextRect plain{0, 0, 300, 50};
    Measure("0000", plain, Literal | TextSingleLine);
    // Five extra pixels after each of four characters should widen the measured line by 4 × 5 =
    // 20.
    Dc->setCharacterExtra(5);
    TextRect spaced{0, 0, 300, 50};
    Measure("0000", spaced, Literal | TextSingleLine);
    EXPECT_NEAR(spaced.Right - plain.Right, 20, 1);
}

TEST_F(PainterSurface, TextIsLatin1CutAtTheFirstNul) {
    TextRect cut{0, 0, 300, 50};
    // The string is seven bytes with a NUL as the third. The expected width is that of "e" and
    // U+00E9 only, so the byte 0xE9 is read as Latin-1 and nothing after the NUL is measured.
    Measure(std::string("e\xE9\0WWWW", 7), cut, Literal | TextSingleLine);
    EXPECT_EQ(
        cut.Right,
        qCeil(QFontMetricsF(Dc->drawingFont()).horizontalAdvance(QString::fromUtf16(u"e\u00e9"))));
}

TEST_F(PainterSurface, AnchorsPlaceTheTextAroundThePoint) {
    struct Case {
        TextAnchor Anchor;
        // Each case gives the bounds the ink may occupy around the point (150, 60).
        int Left, Right, Top, Bottom; // ink bounds allowed around the point (150, 60)
    };
    using enum AnchorX;
    using enum AnchorY;
    const int width = 4 * Metrics.horizontalAdvance(u'0');
    const int ascent = Metrics.ascent();
    // Left-top text starts at the point and hangs below it. Right-baseline text ends at the point
    // and sits on it. Centre-bottom text is centred on the point, with its cell's bottom there, so
    // the ink stops one descent above it.
    const std::vector<Case> cases = {
        {{Left, Top}, 150, 150 + width, 60, 60 + ascent + 1},
        {{Right, Baseline}, 150 - width, 150, 60 - ascent, 61},
        {{Center, Bottom},
         150 - width / 2 - 1,
         150 + width / 2 + 1,
         60 - Metrics.height(),
         60 - Metrics.descent() + 1},
    };
    for (const Case& expected : cases) {
        Restart();
        Dc->setTextAnchor(expected.Anchor);
        Dc->drawTextAt(150, 60, "0000", std::nullopt);
        const QRect ink = DarkPixels(Drawn()).Bounds;
        EXPECT_GE(ink.left(), expected.Left);
        EXPECT_LE(ink.right(), expected.Right);
        EXPECT_GE(ink.top(), expected.Top);
        EXPECT_LE(ink.bottom(), expected.Bottom);
        // Ink nearly four characters wide shows the whole string was drawn, not clipped or lost.
        EXPECT_GT(ink.width(), width - 6);
    }
}

TEST_F(PainterSurface, PointTextIsClippedToTheGivenRectangle) {
    // The clip rect ends at x 50, well before ten W's starting at 20 would.
    Dc->drawTextAt(20, 10, "WWWWWWWWWW", TextRect{0, 0, 50, 100});
    EXPECT_LT(DarkPixels(Drawn()).Bounds.right(), 50);
}

TEST_F(PainterSurface, EscapementTurnsTheBaselineCounterClockwise) {
    // With an escapement of 900 the seven characters should run upward from the anchor, leaving
    // ink more than three times taller than wide, above and left of (150, 100).
    Dc->selectFont(Dc->makeFont({.Face = "Courier New", .Height = -16, .Escapement = 900}));
    Dc->setTextAnchor({AnchorX::Left, AnchorY::Baseline});
    Dc->drawTextAt(150, 100, "0000000", std::nullopt);
    const QRect ink = DarkPixels(Drawn()).Bounds;
    EXPECT_GT(ink.height(), 3 * ink.width());
    EXPECT_LE(ink.bottom(), 100);
    EXPECT_LE(ink.right(), 150);
}

// Character extra, a rotated font, mnemonic handling (flags 0) and a clip rect all change painter
// state inside the calls. Pen, font, clipping and transform must each be back as before
// afterwards.
TEST_F(PainterSurface, CallsLeaveThePaintersStateAsTheyFoundIt) {
    Painter.setPen(Qt::red);
    const QFont font = Painter.font();
    Dc->setCharacterExtra(3);
    Dc->selectFont(Dc->makeFont({.Face = "Arial", .Height = 30, .Escapement = 450}));
    Draw("text", {10, 10, 50, 50}, 0);
    Dc->drawTextAt(5, 5, "text", TextRect{0, 0, 20, 20});
    EXPECT_EQ(Painter.pen().color(), QColor(Qt::red));
    EXPECT_EQ(Painter.font(), font);
    EXPECT_FALSE(Painter.hasClipping());
    EXPECT_TRUE(Painter.transform().isIdentity());
}

TEST(PainterFontRequest, FacesHeightsWeightsAndWidths) {
    const QFontInfo courier(painterFont({.Face = "Courier New"}));
    // Requests are resolved by the fonts installed where the tests run; "Courier New" is expected
    // to resolve to this fixed-pitch family.
    EXPECT_EQ(courier.family(), "Liberation Mono");
    EXPECT_TRUE(QFontInfo(painterFont({.Face = "Lucida Console"})).fixedPitch());
    EXPECT_FALSE(QFontInfo(painterFont({.Face = "Arial"})).fixedPitch());

    // A negative height is the pixel size. A positive one is the whole cell, so a 20-pixel cell
    // gives a line height between 18 and 20.
    EXPECT_EQ(painterFont({.Face = "Arial", .Height = -20}).pixelSize(), 20);
    const int cell = QFontMetrics(painterFont({.Face = "Arial", .Height = 20})).height();
    EXPECT_LE(cell, 20);
    EXPECT_GE(cell, 18);

    // Weight 1000 gives the bold style and weight 0 the regular one.
    EXPECT_EQ(QFontInfo(painterFont({.Face = "Courier New", .Weight = 1000})).styleName(), "Bold");
    EXPECT_EQ(QFontInfo(painterFont({.Face = "Courier New", .Weight = 0})).styleName(), "Regular");

    const QFont wide = painterFont({.Face = "Arial", .Height = -16, .Width = 20});
    // Width is the requested average character width, matched within 1.5 pixels.
    EXPECT_NEAR(QFontMetricsF(wide).averageCharWidth(), 20, 1.5);

    const QFont styled = painterFont({.Face = "Arial", .Italic = true, .StrikeOut = true});
    EXPECT_TRUE(styled.italic() && styled.strikeOut() && !styled.underline());
}

TEST(PainterFontRequest, DefaultHeightFitsOneLineOfTheRolledUpDisplay) {
    const QFont font = painterFont({.Face = "Courier New", .Weight = 1000});
    // Without a height the font gets DefaultCharacterHeight, and its line must still fit in 21
    // pixels.
    EXPECT_EQ(font.pixelSize(), DefaultCharacterHeight);
    EXPECT_LE(QFontMetrics(font).height(), 21);
}

} // namespace

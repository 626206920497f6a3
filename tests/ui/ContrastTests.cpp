#include "MainWindowFixture.h"

#include "dialogs/AgreementText.h"
#include "widgets/Colors.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Every text the windows draw reads at 4.5:1 or more against what it is drawn on, measured on
// the pixels they render, on palettes a desktop may give: Qt's own, dark, white on black,
// black on white and a dark blue face.

namespace {

constexpr double Floor = 4.5;
// How far a style's shading of a face strays from its commonest colour (Fusion's gradient on
// a dark button: 1.2), as a contrast ratio.
constexpr double FaceShading = 1.3;

struct Measured {
    double ratio = 1; // 1 where nothing is drawn on the face
    QColor text, face;
};

std::ostream& operator<<(std::ostream& out, const Measured& measured) {
    return out << measured.ratio << ":1, " << measured.text.name().toStdString() << " on "
               << measured.face.name().toStdString();
}

// The text drawn on an image, as a reader sees it: the image's commonest colour is its face,
// which a style may shade from row to row (a row's face is its commonest colour near that
// one); the text is the pixels on one side of the face, darker or lighter, whichever has more
// of them (an edge on the other side is no text); its ratio is that of its pixel farthest from
// its face, since the smoothed pixels of a small glyph are all lighter than its colour.
Measured measureText(const QImage& image) {
    std::vector<std::map<QRgb, int>> rows(image.height());
    std::map<QRgb, int> everywhere;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xff000000;
            ++rows[y][pixel];
            ++everywhere[pixel];
        }
    Measured found;
    if (everywhere.empty()) return found;
    const auto commonest = [](const std::map<QRgb, int>& counts, auto eligible) {
        std::optional<QRgb> best;
        for (const auto& [colour, count] : counts)
            if (eligible(colour) && (!best || count > counts.at(*best))) best = colour;
        return best;
    };
    const QRgb face = *commonest(everywhere, [](QRgb) { return true; });
    found.face = QColor(face);
    struct Side {
        int count = 0;
        Measured farthest;
    } lighter, darker;
    for (const auto& counts : rows) {
        const QRgb rowFace = commonest(counts, [&](QRgb colour) {
                                 return contrastRatio(QColor(colour), QColor(face)) <= FaceShading;
                             }).value_or(face);
        const double faceLuminance = relativeLuminance(QColor(rowFace));
        for (const auto& [colour, count] : counts) {
            const double luminance = relativeLuminance(QColor(colour));
            if (luminance == faceLuminance) continue;
            Side& side = luminance > faceLuminance ? lighter : darker;
            side.count += count;
            const double ratio = contrastRatio(QColor(colour), QColor(rowFace));
            if (ratio > side.farthest.ratio)
                side.farthest = {ratio, QColor(colour), QColor(rowFace)};
        }
    }
    const Side& text = lighter.count > darker.count ? lighter : darker;
    return text.count > 0 ? text.farthest : found;
}

// The part of a window's pixels where a control's text lies, clear of its frame and bevel.
Measured measureIn(QWidget& window, const QWidget& control, int inset) {
    const QRect box = QRect(control.mapTo(&window, QPoint(0, 0)), control.size())
                          .adjusted(inset, inset, -inset, -inset);
    return measureText(window.grab(box).toImage());
}

constexpr int ButtonInset = 3; // a button's bevel and focus mark
constexpr int FrameInset = 2;  // the display strip's and the agreement's frames

struct PaletteCase {
    const char* name;
    QColor face, text, field; // windows and buttons, their text, and a text field's ground
};

void PrintTo(const PaletteCase& colours, std::ostream* out) {
    *out << colours.name;
}

QPalette paletteOf(const PaletteCase& colours) {
    QPalette palette(colours.face, colours.face);
    for (const QPalette::ColorRole text :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText})
        palette.setColor(text, colours.text);
    palette.setColor(QPalette::Base, colours.field);
    palette.setColor(QPalette::Highlight, colours.text);
    palette.setColor(QPalette::HighlightedText, colours.face);
    return palette;
}

// The palette in force from before the windows are made until after they have gone.
struct PaletteApplied : testing::WithParamInterface<PaletteCase> {
    QPalette before = QApplication::palette();
    PaletteApplied() {
        if (GetParam().face.isValid()) QApplication::setPalette(paletteOf(GetParam()));
    }
    ~PaletteApplied() { QApplication::setPalette(before); }
};

struct ColourContrast : PaletteApplied, MainWindowFixture {
    void expectReadable(QWidget& window, const QWidget& control, int inset,
                        const std::string& what) {
        const Measured measured = measureIn(window, control, inset);
        EXPECT_GE(measured.ratio, Floor) << what << ": " << measured;
    }
};

const PaletteCase Palettes[] = {
    {"QtOwn", {}, {}, {}},
    {"Dark", QColor(53, 53, 53), QColor(238, 238, 236), QColor(36, 36, 36)},
    {"WhiteOnBlack", QColor(Qt::black), QColor(Qt::white), QColor(Qt::black)},
    {"BlackOnWhite", QColor(Qt::white), QColor(Qt::black), QColor(Qt::white)},
    {"DarkBlue", QColor(0, 0, 128), QColor(Qt::white), QColor(0, 0, 96)},
};

std::string caption(const KeypadButton& key) {
    return "key '" + key.caption() + "'";
}

TEST_P(ColourContrast, EveryCaptionAndTheDisplayReadWithMemoryInUse) {
    for (Command command : {Command::Digit1, Command::Digit2, Command::Point, Command::Digit9})
        click(command);
    click(Command::Store);
    expectReadable(*mainWindow(), *display(), FrameInset, "the display");
    for (int number = 1; number <= int(ButtonLayouts.size()); ++number)
        if (number != rollButtonNumber())
            expectReadable(*mainWindow(), *keyOfRow(number), ButtonInset,
                           caption(*keyOfRow(number)));
}

// With memory in use, Store is bold and of a hue no other caption has: blue digits, red
// operators, the rest without a hue.
TEST_P(ColourContrast, MemoryInUseStandsOutFromEveryOtherCaption) {
    click(Command::Store);
    const KeypadButton& store = *key(Command::Store);
    const QColor storeText = measureIn(*mainWindow(), store, ButtonInset).text;
    EXPECT_TRUE(store.font().bold());
    EXPECT_GT(storeText.hsvSaturationF(), 0.3) << storeText.name().toStdString();
    for (int number = 1; number <= int(ButtonLayouts.size()); ++number) {
        const KeypadButton& other = *keyOfRow(number);
        if (&other == &store || number == rollButtonNumber()) continue;
        const QColor otherText = measureIn(*mainWindow(), other, ButtonInset).text;
        if (otherText.hsvSaturationF() < 0.3) continue; // no hue to mistake it for
        const int apart = std::abs(storeText.hsvHue() - otherText.hsvHue());
        EXPECT_GE(std::min(apart, 360 - apart), 60)
            << caption(other) << " " << otherText.name().toStdString() << ", Store "
            << storeText.name().toStdString();
    }
}

TEST_P(ColourContrast, HelpAndAboutRead) {
    for (QWidget* window :
         {static_cast<QWidget*>(helpWindow()), static_cast<QWidget*>(aboutWindow())}) {
        showActive(*window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                expectReadable(*window, *label, 0, "label '" + label->text().toStdString() + "'");
        for (const QPushButton* button : window->findChildren<QPushButton*>())
            expectReadable(*window, *button, ButtonInset,
                           "button '" + button->text().toStdString() + "'");
        for (const AgreementText* agreement : window->findChildren<AgreementText*>())
            expectReadable(*window, *agreement->viewport(), 0, "the agreement");
        window->hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, ColourContrast, testing::ValuesIn(Palettes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// Measures one repaint of the display strip as the window paints it: a painter on the image,
// the opaque blanks, the edge and the letters. Offscreen, so only the drawing is timed.
// Usage: display_repaint [rounds]

#include "render/DisplayPainting.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ClientWidth = 291;
constexpr int ClientHeight = 194;
const QColor Face(239, 239, 239);

struct Shown {
    const char* name;
    std::string text;
    int repaintsPerRound;
};

std::vector<Shown> shownTexts() {
    std::string pasted;
    while (pasted.size() < 100000)
        pasted += "12 345 6789 ";
    return {
        {"short", "10", 50}, {"long", "-1.23456789012345E-4951", 50}, {"pasted 100 kB", pasted, 2}};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Microseconds per repaint, the median of the rounds.
double repaintCost(const Shown& shown, qreal scale, int rounds) {
    QImage image(QSize(ClientWidth, ClientHeight) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Face);
    std::vector<double> perRepaint;
    for (int round = 0; round < rounds; ++round) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < shown.repaintsPerRound; ++i) {
            QPainter painter(&image);
            painter.setBackground(Face);
            paintDisplay(painter, shown.text, ClientWidth, ClientHeight);
        }
        const std::chrono::duration<double, std::micro> took = Clock::now() - start;
        perRepaint.push_back(took.count() / shown.repaintsPerRound);
    }
    return median(perRepaint);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 101;
    for (const qreal scale : {1.0, 2.0})
        for (const Shown& shown : shownTexts())
            std::printf("display repaint, %s text, scale %g: median %.1f us (%d rounds of %d)\n",
                        shown.name, scale, repaintCost(shown, scale, rounds), rounds,
                        shown.repaintsPerRound);
    return 0;
}

// Writes the pictures of the Help and About windows into the folder given, each also as an
// "@2x" version with two device pixels per pixel for HiDPI screens:
//   HelpPicture.png  the real main window as the program shows it, in a window frame;
//   Icon64.png       the main window's icon at 64 pixels;
//   Banner.png       the product family's banner.
#include "Banner.h"
#include "WindowFrame.h"

#include "platform/audio/SoundService.h"
#include "ui/CalculatorWindow.h"
#include "ui/MainIcon.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

// The picture's file name at ratio device pixels per pixel: "Banner.png", "Banner@2x.png".
QString fileName(const char* name, int ratio) {
    QString file = QString::fromLatin1(name);
    if (ratio > 1)
        file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(ratio));
    return file;
}

bool save(const QImage& image, const QDir& folder, const char* name, int ratio) {
    const QString path = folder.filePath(fileName(name, ratio));
    if (image.save(path, "PNG")) {
        std::printf("%s: %d x %d\n", qPrintable(path), image.width(), image.height());
        return true;
    }
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// The window's client area as the screen shows it at ratio device pixels per pixel: painted
// at that resolution, not enlarged.
QImage client(QWidget& window, int ratio) {
    if (ratio == 1) return window.grab().toImage();
    QImage client(window.size() * ratio, QImage::Format_RGB32);
    client.setDevicePixelRatio(ratio);
    window.render(&client);
    return client;
}

QImage icon(int size, int ratio) {
    QImage icon = paintMainIcon(size * ratio);
    icon.setDevicePixelRatio(ratio);
    return icon;
}

// The pictures need no sound.
class NoSound : public SoundService {
public:
    void play(const std::string&, unsigned) override {}
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    QApplication qtApplication(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    bool saved = true;
    {
        NoSound silence;
        CalculatorWindow calculator(silence);
        calculator.show();
        QApplication::processEvents();
        for (int ratio : {1, 2}) {
            const QImage picture = client(calculator, ratio);
            saved &= save(framedWindow(picture, calculator.windowTitle(), icon(16, ratio)), folder,
                          "HelpPicture.png", ratio);
            saved &= save(icon(64, ratio), folder, "Icon64.png", ratio);
            saved &= save(paintBanner(ratio), folder, "Banner.png", ratio);
        }
    }
    return saved ? 0 : 1;
}

// Writes the pictures of the Help and About windows into the folder given:
//   HelpPicture.png  the real main window as the program shows it, in a window frame;
//   Icon64.png       the main window's icon at 64 pixels;
//   Banner.png       the product family's banner.
#include "Banner.h"
#include "WindowFrame.h"

#include "platform/Application.h"
#include "platform/PlaySound.h"
#include "ui/MainIcon.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

bool Save(const QImage& image, const QDir& folder, const char* name) {
    const QString path = folder.filePath(name);
    if (image.save(path, "PNG")) {
        std::printf("%s: %d x %d\n", qPrintable(path), image.width(), image.height());
        return true;
    }
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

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
        TApplication application;
        application.Initialize();
        application.CreateForm(Form1);
        Form1->Show();
        QApplication::processEvents();
        const QImage client = Form1->grab().toImage();
        const QImage icon = PaintMainIcon(16);
        saved &= Save(FramedWindow(client, Form1->windowTitle(), icon), folder, "HelpPicture.png");
        saved &= Save(PaintMainIcon(64), folder, "Icon64.png");
        saved &= Save(PaintBanner(), folder, "Banner.png");
    }
    StopSound();
    return saved ? 0 : 1;
}

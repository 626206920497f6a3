#include "platform/Application.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "platform/PlaySound.h"
#include "ui/StartUp.h"
#include "ui/Trace.h"
#include "ui/Unit1.h"

#include <QApplication>

#include <cstdlib>

namespace {

// Stay-on-top needs a window manager that honours it; under Wayland that means XWayland.
void PreferX11() {
    if (std::getenv("QT_QPA_PLATFORM"))
        return;
    if (std::getenv("WAYLAND_DISPLAY") && std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "xcb", 1);
}

} // namespace

int main(int argc, char** argv) {
    PreferX11();
    FontConfigWarmUp fonts;
    const auto qtApplication = CreateQtApplication(argc, argv);
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.corvane.Ostavin"));
    // The device opens in the background while the windows are built.
    StartSound();
    {
        TApplication application;
        Application->Initialize();
        Application->CreateForm(Form1);
        ShowFirstFrame(*Form1, fonts);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Application->Run();
    }
    StopSound();
    return 0;
}

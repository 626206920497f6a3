#include "platform/widgets/Application.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "platform/audio/PlaySound.h"
#include "platform/windowmenu/SystemMenuView.h"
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
    // The main window asks for the greeting as it is built, but the device opens and the clip
    // is decoded only once the window's first frame is out: with few processors that work
    // would delay the frame. They then go on in the background while the other windows are
    // built.
    HoldSound();
    {
        TApplication application;
        Application->Initialize();
        Application->CreateForm(Form1);
        InstallWindowMenu(*Form1);
        ShowFirstFrame(*Form1, fonts);
        StartSound();
        Application->CreateForm(Form2);
        InstallWindowMenu(*Form2);
        Application->CreateForm(Form3);
        InstallWindowMenu(*Form3);
        Application->Run();
    }
    StopSound();
    return 0;
}

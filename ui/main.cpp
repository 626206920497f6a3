#include "platform/audio/AudioPlayer.h"
#include "platform/audio/MixerIdentity.h"
#include "platform/audio/ServerLatency.h"
#include "platform/windowsystem/XDisplay.h"
#include "ui/CalculatorWindow.h"
#include "ui/ErrorBox.h"
#include "ui/ProgramWindows.h"
#include "ui/StartUp.h"
#include "ui/Trace.h"
#include "widgets/WindowSettings.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Qt ends the program with an abort when the X server cannot be used.
bool xDisplayAnswers() {
    const std::string problem = xDisplayProblem();
    if (problem.empty()) return true;
    std::fprintf(stderr,
                 "ostavin: no display to show the calculator on: %s; start it from a desktop "
                 "session, or set DISPLAY\n",
                 problem.c_str());
    return false;
}

// Chooses the window system before Qt starts, which would otherwise end the program with an
// abort and a message that does not say what is missing. Stay-on-top needs an X11 window
// manager that honours it; under Wayland that means XWayland, so X11 wins where both are
// there. A platform the user names is taken as it is; X11 only once its server answers.
bool chooseWindowSystem() {
    if (const char* named = std::getenv("QT_QPA_PLATFORM"))
        return std::strcmp(named, "xcb") != 0 || xDisplayAnswers();
    if (isSet("DISPLAY")) {
        if (!isSet("WAYLAND_DISPLAY")) return xDisplayAnswers();
        // An X server that cannot be used leaves Wayland.
        setenv("QT_QPA_PLATFORM", xDisplayProblem().empty() ? "xcb" : "wayland", 1);
        return true;
    }
    if (isSet("WAYLAND_DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        return true;
    }
    std::fputs("ostavin: no display to show the calculator on: neither DISPLAY (X11) nor "
               "WAYLAND_DISPLAY is set; start it from a desktop session, or set DISPLAY\n",
               stderr);
    return false;
}

// Wayland lets no program keep its window above the others.
void tellWhatTheDesktopLacks() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        std::fputs("ostavin: this Wayland desktop does not let the calculator stay on top of "
                   "other windows\n",
                   stderr);
}

} // namespace

int main(int argc, char** argv) {
    askForServerLatency();
    nameStreamsForPulseAudioMixers();
    if (!chooseWindowSystem()) return EXIT_FAILURE;
    FontConfigWarmUp fonts;
    // The program's one player, which the calculator's voice plays through.
    AudioPlayer player;
    const auto qtApplication = createQtApplication(argc, argv, player);
    tellWhatTheDesktopLacks();
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(OSTAVIN_APP_ID));
    // The main window asks for the greeting as it is built, but the device opens and the clip
    // is decoded only once the window's first frame is out: with few processors that work
    // would delay the frame. They then go on in the background while the other windows are
    // built.
    player.hold();
    {
        ModalErrorBox errorBox;
        ProgramWindows windows(errorBox, player);
        // Asked before the loop runs (the calculator closed as it started), it ends at once.
        bool quitting = false;
        QObject::connect(&windows, &ProgramWindows::quitRequested, [&quitting] {
            quitting = true;
            QCoreApplication::quit();
        });
        showFirstFrame(windows.calculator(), fonts);
        player.start();
        windows.createDialogs();
        if (!quitting) {
            showActive(windows.calculator());
            QApplication::exec();
        }
    }
    // A sound server that does not answer may hold the audio thread in SDL: the program keeps
    // no data, so it ends without destructors, which would pull the player from under it.
    if (!player.stop()) std::_Exit(EXIT_SUCCESS);
    return 0;
}

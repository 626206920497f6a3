/*
 * Builds the calculator window at once and its Help and About dialogs only on request, then wires
 * them together. An engine failure goes through the failure handler to the error box, with the
 * calculator as its window. A close of the calculator, seen by the event filter, and a refusal in
 * About both become quitRequested. createDialogs needs the calculator to exist already, since it
 * connects to its signals. The destructor releases Help, About and then the calculator before it
 * clears the failure handler.
 */
#include "ui/ProgramWindows.h"

#include "dialogs/AboutWindow.h"
#include "dialogs/HelpWindow.h"
#include "engine/Exceptions.h"
#include "runtime/Dispatch.h"
#include "ui/CalculatorWindow.h"
#include "ui/ErrorBox.h"
#include "widgets/WindowMenu.h"
#include "widgets/WindowSettings.h"

#include <QApplication>

namespace {

// An engine failure's whole message: its what() would end at a NUL of a refused paste.
std::string engineFailureMessage(const std::exception& error) {
    // The cast yields null for any exception not derived from Exception, which then falls back to
    // what().
    const auto* failure = dynamic_cast<const Exception*>(&error);
    return failure ? failure->message : std::string(error.what());
}

} // namespace

ProgramWindows::ProgramWindows(ErrorBox& errorBox, SoundService& sound) {
    // Only the calculator's closing ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // The lambda reads calculatorWindow when it runs, so a failure while the calculator is still
    // being made passes a null window.
    setFailureHandler([this, &errorBox](const std::exception& error) {
        showFailure(errorBox, calculatorWindow.get(), engineFailureMessage(error));
    });
    calculatorWindow = std::make_unique<CalculatorWindow>(sound);
    // Lets eventFilter see the calculator's Close events.
    calculatorWindow->installEventFilter(this);
    installWindowMenu(*calculatorWindow, TrayIcon::Shown);
}

ProgramWindows::~ProgramWindows() {
    // The windows go while a failure still has its error box.
    helpWindow.reset();
    aboutWindow.reset();
    calculatorWindow.reset();
    setFailureHandler(nullptr);
}

void ProgramWindows::createDialogs() {
    aboutWindow = std::make_unique<AboutWindow>();
    installWindowMenu(*aboutWindow);
    // HelpWindow takes About by reference, so About must be made first.
    helpWindow = std::make_unique<HelpWindow>(*aboutWindow);
    installWindowMenu(*helpWindow);
    connect(aboutWindow.get(), &AboutWindow::refused, this, &ProgramWindows::quitRequested);
    // With the dialog as context object, each connection goes away when that dialog is destroyed,
    // before the calculator is.
    connect(calculatorWindow.get(), &CalculatorWindow::helpWanted, helpWindow.get(),
            [help = helpWindow.get()] { showActive(*help); });
    connect(calculatorWindow.get(), &CalculatorWindow::aboutWanted, aboutWindow.get(),
            [about = aboutWindow.get()] { showActive(*about); });
}

bool ProgramWindows::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the close go ahead. Other windows' closes pass unnoticed, and with
    // quit-on-last-window off they never end the program.
    if (watched == calculatorWindow.get() && event->type() == QEvent::Close) emit quitRequested();
    return false;
}

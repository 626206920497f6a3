#include "ui/ProgramWindows.h"

#include "dialogs/AboutWindow.h"
#include "dialogs/HelpWindow.h"
#include "engine/Exceptions.h"
#include "platform/widgets/Dispatch.h"
#include "platform/widgets/ErrorBox.h"
#include "platform/widgets/WindowSettings.h"
#include "platform/windowmenu/WindowMenu.h"
#include "ui/CalculatorWindow.h"

#include <QApplication>

namespace {

// An engine failure's whole message: its what() would end at a NUL of a refused paste.
std::string engineFailureMessage(const std::exception& error) {
    const auto* failure = dynamic_cast<const Exception*>(&error);
    return failure ? failure->message : std::string(error.what());
}

} // namespace

ProgramWindows::ProgramWindows(ErrorBox& errorBox) {
    // Only the calculator's closing ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    setFailureHandler([this, &errorBox](const std::exception& error) {
        showFailure(errorBox, Calculator.get(), engineFailureMessage(error));
    });
    Calculator = std::make_unique<CalculatorWindow>();
    Calculator->installEventFilter(this);
    installWindowMenu(*Calculator, TrayIcon::Shown);
}

ProgramWindows::~ProgramWindows() {
    // The windows go while a failure still has its error box.
    Help.reset();
    About.reset();
    Calculator.reset();
    setFailureHandler(nullptr);
}

void ProgramWindows::createDialogs() {
    About = std::make_unique<AboutWindow>();
    installWindowMenu(*About);
    Help = std::make_unique<HelpWindow>(*About);
    installWindowMenu(*Help);
    connect(About.get(), &AboutWindow::refused, this, &ProgramWindows::quitRequested);
    connect(Calculator.get(), &CalculatorWindow::helpWanted, Help.get(),
            [help = Help.get()] { showActive(*help); });
    connect(Calculator.get(), &CalculatorWindow::aboutWanted, About.get(),
            [about = About.get()] { showActive(*about); });
}

bool ProgramWindows::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Calculator.get() && event->type() == QEvent::Close) emit quitRequested();
    return false;
}

#pragma once

#include <QObject>

#include <memory>

class AboutWindow;
class CalculatorWindow;
class ErrorBox;
class HelpWindow;
class SoundService;

// The program's windows, owned together and wired to each other: the calculator first, with
// its window menu and tray icon; Help and About, hidden, once the calculator's first frame is
// out. A failed command shows the error box over the calculator. Closing the calculator, or
// refusing the agreement, asks for the program to end; other windows closing do not.
class ProgramWindows : public QObject {
    Q_OBJECT

public:
    // A failure shows in errorBox, and the calculator's voice plays through sound; both
    // outlive the windows.
    ProgramWindows(ErrorBox& errorBox, SoundService& sound);
    ~ProgramWindows() override;

    void createDialogs();

    CalculatorWindow& calculator() const { return *calculatorWindow; }
    // Until createDialogs, none.
    HelpWindow* help() const { return helpWindow.get(); }
    AboutWindow* about() const { return aboutWindow.get(); }

signals:
    void quitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The last made goes first.
    std::unique_ptr<CalculatorWindow> calculatorWindow;
    std::unique_ptr<AboutWindow> aboutWindow;
    std::unique_ptr<HelpWindow> helpWindow;
};

#pragma once

#include "platform/widgets/Component.h"

#include <exception>
#include <functional>
#include <string>

class QApplication;
class TForm;

// The program's application object: owns the windows, runs the event loop and reports
// failed commands.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    void Initialize();
    // Creates a window owned by the application and sets reference before the window's
    // creation handler runs. The first window created becomes MainForm.
    template <class Form> void CreateForm(Form*& reference) {
        reference = new Form(this);
        Created(reference);
    }
    // Shows the main window and runs the event loop until Terminate or the main window
    // closes.
    void Run();
    void Terminate();
    bool Terminated() const { return IsTerminated; }

    // The program file's name up to its first ".", every character after the first in
    // lower case.
    std::string Title;
    TForm* MainForm = nullptr;

    // Shows the failure in the error box and lets the program carry on.
    void HandleException(const std::exception& error);
    // The text a failure shows: by default its what(), which as a C string ends at a NUL.
    // Code that throws failures carrying any text (a refused paste) gives their whole text.
    std::function<std::string(const std::exception& error)> FailureMessage;
    void ShowException(const std::string& message);

private:
    void Created(TForm* form);

    bool IsTerminated = false;
};

// The one application object, made by the program's main before any window.
extern TApplication* Application;

// Title of a program file by the rule above: "/usr/bin/OSTAVIN.bin" gives "Ostavin".
std::string ApplicationTitle(const std::string& programPath);
// A message as the error box shows it: a full stop is added unless the text ends in a
// character that sorts at or before ".". A message longer than a screen is shortened to its
// start and its end, with "..." between them.
std::string ErrorBoxText(const std::string& message);

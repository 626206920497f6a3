#include "platform/widgets/Application.h"

#include "platform/widgets/Dispatch.h"
#include "platform/widgets/ErrorBox.h"
#include "platform/widgets/Form.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>

#include <algorithm>
#include <string_view>

TApplication* Application = nullptr;

std::string ApplicationTitle(const std::string& programPath) {
    std::string name =
        QFileInfo(QString::fromLocal8Bit(programPath.c_str())).fileName().toStdString();
    name = name.substr(0, name.find('.'));
    for (std::size_t i = 1; i < name.size(); ++i)
        if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
    return name;
}

namespace {

// A message longer than a screen holds (a pasted text in a conversion error may be megabytes
// long, or thousands of lines) keeps its start and its end, with "..." between them.
constexpr std::size_t ShownCharacters = 1000;
constexpr std::size_t ShownLines = 20;
constexpr std::size_t HeadCharacters = 600;
constexpr std::size_t HeadLines = 12;
constexpr std::size_t TailCharacters = 300;
constexpr std::size_t TailLines = 6;
const std::string Omission = "...";

// Any of the characters that may start a new line in the box.
bool IsLineBreak(char c) {
    return c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\x85';
}

std::size_t LineCount(std::string_view text) {
    return 1 + std::count_if(text.begin(), text.end(), IsLineBreak);
}

// The longest part of text, from its start or up to its end, of at most characters and lines.
std::string_view Head(std::string_view text, std::size_t characters, std::size_t lines) {
    text = text.substr(0, characters);
    for (std::size_t i = 0, breaks = 0; i < text.size(); ++i)
        if (IsLineBreak(text[i]) && ++breaks == lines) return text.substr(0, i);
    return text;
}

std::string_view Tail(std::string_view text, std::size_t characters, std::size_t lines) {
    text = text.substr(text.size() - std::min(characters, text.size()));
    for (std::size_t i = text.size(), breaks = 0; i > 0; --i)
        if (IsLineBreak(text[i - 1]) && ++breaks == lines) return text.substr(i);
    return text;
}

std::string ShortenedForScreen(const std::string& message) {
    if (message.size() <= ShownCharacters && LineCount(message) <= ShownLines) return message;
    return std::string(Head(message, HeadCharacters, HeadLines)) + Omission +
           std::string(Tail(message, TailCharacters, TailLines));
}

// Ends the event loop when the main window closes, whatever other windows are open.
class MainFormCloseWatcher : public QObject {
public:
    MainFormCloseWatcher(TApplication& application, QObject& form)
        : QObject(&form), Owner(application) {
        form.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) Owner.Terminate();
        return false;
    }

private:
    TApplication& Owner;
};

} // namespace

std::string ErrorBoxText(const std::string& message) {
    // The end of the message is kept whole, so the full stop depends on it alone.
    std::string shown = ShortenedForScreen(message);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') shown += ".";
    return shown;
}

TApplication::TApplication() : TComponent(nullptr) {
    Application = this;
    SetFailureHandler([this](const std::exception& error) { HandleException(error); });
}

TApplication::~TApplication() {
    // The windows go while the application object is still reachable.
    while (!Components().empty())
        delete Components().back();
    if (Application == this) {
        Application = nullptr;
        SetFailureHandler(nullptr);
    }
}

void TApplication::Initialize() {
    Title = ApplicationTitle(QCoreApplication::applicationFilePath().toStdString());
    // Only the main window's closing ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::Created(TForm* form) {
    if (!MainForm) {
        MainForm = form;
        new MainFormCloseWatcher(*this, *form);
    }
    form->AfterConstruction();
}

void TApplication::Run() {
    if (IsTerminated) return;
    if (MainForm) MainForm->Show();
    QApplication::exec();
}

void TApplication::Terminate() {
    IsTerminated = true;
    QCoreApplication::quit();
}

void TApplication::HandleException(const std::exception& error) {
    ShowException(FailureMessage ? FailureMessage(error) : std::string(error.what()));
}

void TApplication::ShowException(const std::string& message) {
    CurrentErrorBox().Show(MainForm, Title, ErrorBoxText(message));
}

/*
 * The one TApplication registers itself in the global Application and owns the windows as
 * components; Initialize sets the title, Run shows the first form created and enters Qt's event
 * loop, and Terminate stops it. Messages posted to a form are queued on that loop and delivered
 * through Dispatch, and exceptions reach an error box under the title.
 */
#include "platform/Application.h"

#include "platform/Dispatch.h"
#include "platform/ErrorBox.h"
#include "platform/Form.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>

TApplication* Application = nullptr;

// The title is the file name up to its first point, with every letter after the first lower-cased:
// "/opt/MyCALC.bin" gives "Mycalc".
std::string ApplicationTitle(const std::string& programPath) {
    std::string name = QFileInfo(QString::fromLocal8Bit(programPath.c_str())).fileName().toStdString();
    name = name.substr(0, name.find('.'));
    for (std::size_t i = 1; i < name.size(); ++i)
        if (name[i] >= 'A' && name[i] <= 'Z')
            name[i] = static_cast<char>(name[i] - 'A' + 'a');
    return name;
}

std::string ErrorBoxText(const std::string& message) {
    // A full stop is added unless the message is empty or its last byte is '.' or below it in
    // ASCII ('!', ',', a space); "Overflow" becomes "Overflow.".
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

TApplication::TApplication() : TComponent(nullptr) { Application = this; }

TApplication::~TApplication() {
    // The windows go while the application object is still reachable.
    while (!Components().empty())
        delete Components().back();
    // The global is cleared only if it still points here.
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize() {
    Title = ApplicationTitle(QCoreApplication::applicationFilePath().toStdString());
    // Only the main window's closing ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::Created(TForm* form) {
    // The first form created becomes the main form; later forms never replace it.
    if (!MainForm)
        MainForm = form;
    form->AfterConstruction();
}

void TApplication::Run() {
    // After Terminate, Run neither shows the main form nor enters the event loop.
    if (IsTerminated)
        return;
    if (MainForm)
        MainForm->Show();
    QApplication::exec();
}

void TApplication::Terminate() {
    IsTerminated = true;
    QCoreApplication::quit();
}

void TApplication::PostMessage(TForm* target, const TMessage& message) {
    // The QPointer goes null if the form is destroyed before the queued call runs, so
    // DeliverMessage then gets null and skips the window.
    QPointer<TForm> receiver(target);
    QMetaObject::invokeMethod(
        qApp, [this, receiver, message] { Dispatch([&] { DeliverMessage(receiver, message); }); },
        Qt::QueuedConnection);
}

void TApplication::DeliverMessage(TForm* target, TMessage message) {
    bool handled = false;
    // OnMessage sees every message first and can set handled to keep it from the window.
    if (OnMessage)
        OnMessage(message, handled);
    if (!handled && target)
        target->WndProc(message);
}

void TApplication::HandleException(const std::exception& error) { ShowException(error.what()); }

void TApplication::ShowException(const std::string& message) {
    CurrentErrorBox().Show(MainForm, Title, ErrorBoxText(message));
}

#pragma once

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QEvent;
class QObject;

// The input held while a command waits (runtime/Waits): keys, clicks and wheel turns
// that arrive meanwhile, and commands asked for by other means, kept in the order they came
// and handed on once the wait is over. The application owns it (InputRoutingApplication) and
// offers it every event first.
class HeldInput {
public:
    // Whether a wait is in progress.
    bool waiting() const { return depth > 0; }
    // A wait begins and ends; what was held is handed on when the outermost one ends.
    void beginWait() { ++depth; }
    void endWait();

    // Runs action now, or once the wait in progress is over.
    void runWhenFree(std::function<void()> action);

    // Holds event for receiver when it is input that arrives during a wait; true when held (the
    // event is then handed on later as a copy).
    bool holdIfWaiting(QObject* receiver, QEvent* event);

private:
    // An event or an action kept until the wait is over.
    struct Item {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
        std::function<void()> action;
    };
    void release();

    int depth = 0;
    std::vector<Item> items;
};

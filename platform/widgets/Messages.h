#pragma once

#include <QEvent>

#include <cstdint>

// A message posted to a window through the application's queue.
struct TMessage {
    unsigned Msg = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

// A choice from a window menu; WParam carries the entry's command number.
constexpr unsigned WM_SYSCOMMAND = 0x0112;

// A posted message that the window itself left unhandled, sent to the window as an event so
// that whatever is installed on the window (its window menu) can give it a default meaning.
class TMessageEvent : public QEvent {
public:
    explicit TMessageEvent(TMessage& message) : QEvent(EventType()), Message(message) {}
    static QEvent::Type EventType();
    TMessage& Message;
};

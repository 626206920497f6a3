#include "runtime/ScreenReaderKeys.h"

#include "platform/accessibility/AccessibleBusEvents.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWindow>

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

namespace {

// Where the registry hears keys.
constexpr const char* Registry = "org.a11y.atspi.Registry";
constexpr const char* KeyControllerPath = "/org/a11y/atspi/registry/deviceeventcontroller";
constexpr const char* KeyController = "org.a11y.atspi.DeviceEventController";

// The registry gives each screen reader 3 s to answer; one that has not answered in this time
// is not coming back, and the key goes to the window.
constexpr std::chrono::milliseconds AnswerLimit{5000};

// A key as the registry reads it.
struct DeviceEvent {
    std::uint32_t type = 0; // 0 pressed, 1 released
    std::int32_t id = 0;    // the key's symbol
    std::int32_t hardwareCode = 0;
    std::int32_t modifiers = 0;
    std::int32_t timestamp = 0;
    QString text;
    bool isText = false;
};

QDBusArgument& operator<<(QDBusArgument& argument, const DeviceEvent& event) {
    argument.beginStructure();
    argument << event.type << event.id << event.hardwareCode << event.modifiers << event.timestamp
             << event.text << event.isText;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DeviceEvent& event) {
    argument.beginStructure();
    argument >> event.type >> event.id >> event.hardwareCode >> event.modifiers >>
        event.timestamp >> event.text >> event.isText;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(DeviceEvent)

namespace {

// Modifier bits as the registry numbers them.
enum ModifierBit { ShiftBit = 0, ShiftLockBit = 1, ControlBit = 2, AltBit = 3, MetaBit = 4 };

// The names screen readers know keys by that type no text; a keypad key has its own.
struct KeyName {
    Qt::Key key;
    const char* name;
    const char* keypadName;
};

constexpr KeyName KeyNames[] = {
    {Qt::Key_Tab, "Tab", nullptr},
    {Qt::Key_Backtab, "Backtab", nullptr},
    {Qt::Key_Control, "Control_L", nullptr},
    {Qt::Key_Left, "Left", "KP_Left"},
    {Qt::Key_Right, "Right", "KP_Right"},
    {Qt::Key_Up, "Up", "KP_Up"},
    {Qt::Key_Down, "Down", "KP_Down"},
    {Qt::Key_Enter, "Return", nullptr},
    {Qt::Key_Return, "Return", nullptr},
    {Qt::Key_Backspace, "BackSpace", nullptr},
    {Qt::Key_Delete, "Delete", nullptr},
    {Qt::Key_PageUp, "Page_Up", "KP_Page_Up"},
    {Qt::Key_PageDown, "Page_Down", "KP_Page_Down"},
    {Qt::Key_Home, "Home", "KP_Home"},
    {Qt::Key_End, "End", "KP_End"},
    {Qt::Key_Escape, "Escape", nullptr},
    {Qt::Key_Space, "space", nullptr},
    {Qt::Key_CapsLock, "Caps_Lock", nullptr},
    {Qt::Key_NumLock, "Num_Lock", nullptr},
    {Qt::Key_Insert, "Insert", nullptr},
};

QString nameOf(const QKeyEvent& key) {
    const bool keypad = key.modifiers() & Qt::KeypadModifier;
    // The keypad's 5 without Num Lock.
    if (key.key() == Qt::Key_Clear && keypad) return QStringLiteral("KP_Begin");
    for (const KeyName& name : KeyNames)
        if (name.key == key.key())
            return QString::fromLatin1(keypad && name.keypadName ? name.keypadName : name.name);
    return key.text();
}

class KeyForwarder : public QObject {
public:
    explicit KeyForwarder(QObject* parent) : QObject(parent) {
        qDBusRegisterMetaType<DeviceEvent>();
    }

    bool take(QObject* receiver, QKeyEvent& key) {
        QDBusConnection bus = accessibilityBridgeBus();
        const bool listening = QAccessible::isActive() && bus.isConnected();
        // A key typed once the bus has gone still waits for those asked about before it.
        if (!listening && waiting.empty()) return false;
        waiting.push_back({nextSerial, receiver, std::unique_ptr<QKeyEvent>(key.clone()), {}});
        const std::uint64_t serial = nextSerial++;
        key.accept();
        if (!listening) {
            answered(serial, false);
            return true;
        }
        QDBusMessage question = QDBusMessage::createMethodCall(
            QString::fromLatin1(Registry), QString::fromLatin1(KeyControllerPath),
            QString::fromLatin1(KeyController), QStringLiteral("NotifyListenersSync"));
        question << QVariant::fromValue(described(key));
        auto* watcher =
            new QDBusPendingCallWatcher(bus.asyncCall(question, int(AnswerLimit.count())), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, serial](QDBusPendingCallWatcher* call) {
                    const QDBusPendingReply<bool> reply = *call;
                    call->deleteLater();
                    // No answer: the key is the window's.
                    answered(serial, reply.isValid() && reply.value());
                });
        return true;
    }

private:
    struct Asked {
        std::uint64_t serial;
        QPointer<QObject> receiver;
        std::unique_ptr<QKeyEvent> key;
        std::optional<bool> taken;
    };

    DeviceEvent described(const QKeyEvent& key) {
        DeviceEvent event;
        event.type = key.type() == QEvent::KeyPress ? 0 : 1;
        event.id = std::int32_t(key.nativeVirtualKey());
        event.hardwareCode = std::int32_t(key.nativeScanCode());
        event.timestamp = std::int32_t(key.timestamp());
        event.text = nameOf(key);
        event.isText = !event.text.isEmpty();
        if (key.key() == Qt::Key_CapsLock) capsLock = key.type() == QEvent::KeyPress;
        const Qt::KeyboardModifiers held = key.modifiers();
        // As the desktop's toolkits tell it: Caps Lock stands for Shift, and a modifier key's
        // own press is not held with itself.
        if (!capsLock && (held & Qt::ShiftModifier)) event.modifiers |= 1 << ShiftBit;
        if (capsLock && key.key() != Qt::Key_CapsLock) event.modifiers |= 1 << ShiftLockBit;
        if ((held & Qt::ControlModifier) && key.key() != Qt::Key_Control)
            event.modifiers |= 1 << ControlBit;
        if ((held & Qt::AltModifier) && key.key() != Qt::Key_Alt) event.modifiers |= 1 << AltBit;
        if ((held & Qt::MetaModifier) && key.key() != Qt::Key_Meta) event.modifiers |= 1 << MetaBit;
        return event;
    }

    // Hands on, in the order they were typed, every key answered so far that the screen reader
    // did not take.
    void answered(std::uint64_t serial, bool taken) {
        for (Asked& asked : waiting)
            if (asked.serial == serial) asked.taken = taken;
        while (!waiting.empty() && waiting.front().taken) {
            Asked done = std::move(waiting.front());
            waiting.pop_front();
            if (*done.taken) continue;
            if (QObject* receiver = receiverNow(done.receiver))
                QCoreApplication::postEvent(receiver, done.key.release());
        }
    }

    // A key typed into a window that has closed since, as a menu closes on the key before, goes
    // where a key typed now would go.
    static QObject* receiverNow(QObject* typedInto) {
        const auto* window = qobject_cast<QWindow*>(typedInto);
        if (typedInto && (!window || window->isVisible())) return typedInto;
        return QGuiApplication::focusWindow();
    }

    std::deque<Asked> waiting;
    std::uint64_t nextSerial = 1;
    bool capsLock = false;
};

} // namespace

bool takeKeyForScreenReader(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !event->spontaneous())
        return false;
    static QPointer<KeyForwarder> forwarder;
    if (!forwarder) forwarder = new KeyForwarder(qApp);
    return forwarder->take(receiver, *static_cast<QKeyEvent*>(event));
}

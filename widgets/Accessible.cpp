#include "widgets/Accessible.h"

#include "platform/accessibility/AccessibleBusEvents.h"
#include "runtime/Waits.h"
#include "widgets/KeypadButton.h"
#include "widgets/Mnemonic.h"
#include "widgets/ReadingOrder.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr const char* KeysProperty = "accessibleKeys";
constexpr const char* ExpandedProperty = "accessibleExpanded";
constexpr const char* OutsideProperty = "accessibleOutside";
constexpr const char* ReadingOrderProperty = "accessibleReadingOrder";
constexpr const char* DialogProperty = "accessibleDialog";
constexpr const char* PictureProperty = "accessiblePicture";

AccessibleUpdateSink updateSink = nullptr;

} // namespace

bool accessibilityListens() {
    return updateSink || QAccessible::isActive();
}

namespace {

void report(QAccessibleEvent& event) {
    if (updateSink)
        updateSink(&event);
    else
        QAccessible::updateAccessibility(&event);
}

// Reports event about control to the recorder, or sends it on the bus with send (given the
// control's interface; false when it could not), and where it could not and qtFallback
// allows, reports it as Qt would.
template <typename Send>
void reportOnBus(QWidget& control, QAccessibleEvent& event, bool qtFallback, Send send) {
    if (updateSink) {
        updateSink(&event);
        return;
    }
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&control);
    const bool sent = described && send(*described);
    if (!sent && qtFallback) QAccessible::updateAccessibility(&event);
}

// Reports a new name or description of control with its value, to the recorder or the bus
// (Qt's own report of it, made where Qt set the property, names no value).
void reportPropertyChange(QWidget& control, QAccessible::Event kind, const QString& value,
                          bool qtReported) {
    QAccessibleEvent changed(&control, kind);
    const char* property =
        kind == QAccessible::NameChanged ? "accessible-name" : "accessible-description";
    reportOnBus(control, changed, !qtReported, [&](QAccessibleInterface& described) {
        return sendPropertyChange(described, property, value);
    });
}

// Reports a change of states of control: to the recorder, or to the bus by their names, the
// state each bit of changes stands for being set or not.
void reportStateChange(QWidget& control, QAccessible::State changes,
                       std::initializer_list<std::pair<const char*, bool>> states) {
    QAccessibleStateChangeEvent changed(&control, changes);
    reportOnBus(control, changed, true, [&](QAccessibleInterface& described) {
        bool sent = true;
        for (const auto& [name, set] : states)
            sent = sent && sendStateChange(described, name, set);
        return sent;
    });
}

// A control that lies wholly outside its window's client area, as the keys under a window
// rolled up do, does not show.
bool outsideItsWindow(const QWidget& control) {
    const QWidget* window = control.window();
    return window != &control && control.parentWidget() == window &&
           !window->rect().intersects(control.geometry());
}

bool windowIsActive(const QWidget& control) {
    return control.window()->isActiveWindow() && !QApplication::activePopupWidget();
}

// Watches a control for repaints and reports each change of the text painted over it. Makes
// the text the accessible focus each time its window becomes active or takes the keyboard
// back; Qt tells of the window's own activation then, and also as a menu opens over it,
// which moves a screen reader to the window: the focus is told again after it, on the text
// or on the open menu's selected item.
class TextWatcher : public QObject {
public:
    TextWatcher(QWidget& watched, std::function<QString()> textOf, CharacterBoxes boxesOf)
        : QObject(&watched), control(watched), text(std::move(textOf)), boxes(std::move(boxesOf)),
          told(text()) {
        control.installEventFilter(this);
        control.window()->installEventFilter(this);
        // A menu closing gives the keyboard back without activating the window anew.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &TextWatcher::tellFocusSoon);
    }

    QString current() const { return text(); }
    std::vector<QRect> characterBoxes() const { return boxes(); }
    QString announcement;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &control && event->type() == QEvent::Paint) painted(watched);
        const QEvent::Type type = event->type();
        if (watched == control.window() &&
            (type == QEvent::WindowActivate || type == QEvent::ActivationChange ||
             type == QEvent::FocusIn))
            tellFocusSoon();
        return false;
    }

private:
    // Kept up to date while nobody listens too, so that a listener never hears of a change
    // that was shown long before.
    void painted(QObject* control) {
        QString now = text();
        if (now == told) return;
        if (accessibilityListens()) {
            QAccessibleTextUpdateEvent update(control, 0, told, now);
            report(update);
        }
        told = std::move(now);
    }

    // After Qt has told of the window's own activation; once for the several events that
    // come with one activation.
    void tellFocusSoon() {
        if (focusPending) return;
        focusPending = true;
        QMetaObject::invokeMethod(this, &TextWatcher::focused, Qt::QueuedConnection);
    }

    void focused() {
        focusPending = false;
        if (!accessibilityListens() || !control.window()->isActiveWindow()) return;
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            const int item = int(menu->actions().indexOf(menu->activeAction()));
            if (item < 0) return;
            QAccessibleEvent focus(menu, QAccessible::Focus);
            focus.setChild(item);
            report(focus);
            return;
        }
        if (QApplication::activePopupWidget()) return;
        QAccessibleEvent focus(&control, QAccessible::Focus);
        report(focus);
    }

    QWidget& control;
    std::function<QString()> text;
    ::CharacterBoxes boxes;
    QString told;
    bool focusPending = false;
};

TextWatcher* watcherOf(const QWidget* control) {
    for (QObject* child : control->children())
        if (auto* watcher = dynamic_cast<TextWatcher*>(child)) return watcher;
    return nullptr;
}

// A keypad key: pressing it from assistive technology clicks it once the call has returned,
// as a menu choice does.
class AccessibleKeypadButton : public QAccessibleWidget {
public:
    explicit AccessibleKeypadButton(KeypadButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = resolveMnemonics(QString::fromLatin1(button()->caption().c_str())).text;
        return text;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        queueCommand([button = QPointer<KeypadButton>(button())] {
            if (button) button->click();
        });
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        return action == pressAction() ? accessibleKeys(*widget()) : QStringList();
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const QVariant expanded = widget()->property(ExpandedProperty);
        if (expanded.isValid()) {
            state.expandable = true;
            state.expanded = expanded.toBool();
            state.collapsed = !expanded.toBool();
        }
        if (outsideItsWindow(*widget())) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

private:
    KeypadButton* button() const { return static_cast<KeypadButton*>(widget()); }
};

// A text the window paints over a control: read-only text whose value is the text, focused
// while its window is active.
class AccessiblePaintedText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessiblePaintedText(QWidget* control)
        : QAccessibleWidget(control, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return current();
        if (t == QAccessible::Description) return watcher()->announcement;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.focusable = true;
        state.focused = windowIsActive(*widget());
        return state;
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return current().mid(start, end - start); }
    int characterCount() const override { return int(current().size()); }
    // On the screen, as assistive technology asks for it.
    QRect characterRect(int offset) const override {
        const std::vector<QRect> boxes = watcher()->characterBoxes();
        if (offset < 0 || offset >= int(boxes.size()) || boxes[offset].isEmpty()) return {};
        return {widget()->window()->mapToGlobal(boxes[offset].topLeft()), boxes[offset].size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint onWindow = widget()->window()->mapFromGlobal(point);
        const std::vector<QRect> boxes = watcher()->characterBoxes();
        for (int offset = 0; offset < int(boxes.size()); ++offset)
            if (boxes[offset].contains(onWindow)) return offset;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    // One run without attributes: runs of no length would cut the text where a reader splits
    // it by its runs.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
    // A line ends at a line break only: Qt's own search returns a single character here.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        if (boundary != QAccessible::LineBoundary && boundary != QAccessible::ParagraphBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        const QString all = current();
        offset = std::clamp(offset, 0, int(all.size()));
        const auto isBreak = [](QChar c) { return c == u'\n' || c == u'\r'; };
        int first = offset;
        while (first > 0 && !isBreak(all[first - 1]))
            --first;
        int last = offset;
        while (last < all.size() && !isBreak(all[last]))
            ++last;
        *start = first;
        *end = last;
        return all.mid(first, last - first);
    }

private:
    TextWatcher* watcher() const { return watcherOf(widget()); }
    QString current() const { return watcher()->current(); }
};

// A window, as every application's top-level window is to assistive technology. Its controls
// come in the order a sighted reader takes them in; Qt would give them in the order they were
// made, which only decides which lies above which.
class AccessibleWindow : public QAccessibleWidget {
public:
    explicit AccessibleWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    // Asked each time: Qt describes a window as its title is set, before it is known as a
    // dialog.
    QAccessible::Role role() const override {
        return widget()->property(DialogProperty).toBool() ? QAccessible::Dialog
                                                           : QAccessible::Window;
    }

    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> controls = inReadingOrder();
        return index >= 0 && index < int(controls.size())
                   ? QAccessible::queryAccessibleInterface(controls[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QWidget*> controls = inReadingOrder();
        const auto found = std::find(controls.begin(), controls.end(), child->object());
        return found == controls.end() ? -1 : int(found - controls.begin());
    }
    // The painted text holds the accessible focus while the window is active: the window
    // keeps the keyboard and its controls never take it.
    QAccessibleInterface* focusChild() const override {
        if (widget()->isActiveWindow())
            for (QWidget* control : inReadingOrder())
                if (watcherOf(control)) return QAccessible::queryAccessibleInterface(control);
        return QAccessibleWidget::focusChild();
    }
    // The control that shows at a point on the screen: the topmost, the last made.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = QAccessibleWidget::childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* control = QAccessibleWidget::child(i);
            if (control->rect().contains(x, y)) return control;
        }
        return nullptr;
    }

private:
    // The text the window paints (a display) leads: it is what the window is there to show.
    std::vector<QWidget*> inReadingOrder() const {
        std::vector<QWidget*> made;
        std::vector<QRect> places;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            auto* control = static_cast<QWidget*>(QAccessibleWidget::child(i)->object());
            made.push_back(control);
            places.push_back(control->geometry());
        }
        std::vector<QWidget*> controls;
        for (int index : readingOrder(places))
            controls.push_back(made[index]);
        std::stable_partition(controls.begin(), controls.end(),
                              [](const QWidget* control) { return watcherOf(control); });
        return controls;
    }
};

// Reports a window and its controls visible as the window shows, and no longer visible as it
// hides: Qt tells only that they are showing, and a screen reader that learnt of them while
// the window was hidden took them for hidden still (Orca's flat review found nothing in Help).
// Told once the window has shown or hidden with all its controls.
class VisibilityWatcher : public QObject {
public:
    explicit VisibilityWatcher(QWidget& window) : QObject(&window), window(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && accessibilityListens() && !pending) {
            pending = true;
            QMetaObject::invokeMethod(this, &VisibilityWatcher::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report() {
        pending = false;
        reportVisible(window);
        for (QObject* child : window.children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control && !control->isWindow()) reportVisible(*control);
        }
    }

    // As its description has it (a key under a window rolled up is not visible).
    static void reportVisible(QWidget& control) {
        QAccessibleInterface* described = QAccessible::queryAccessibleInterface(&control);
        if (!described) return;
        QAccessible::State changes;
        changes.invisible = true;
        reportStateChange(control, changes, {{"visible", !described->state().invisible}});
    }

    QWidget& window;
    bool pending = false;
};

QAccessibleInterface* describeControl(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->isWindow() && widget->property(ReadingOrderProperty).toBool())
        return new AccessibleWindow(widget);
    if (widget->property(PictureProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (watcherOf(widget)) return new AccessiblePaintedText(widget);
    if (auto* button = dynamic_cast<KeypadButton*>(widget))
        return new AccessibleKeypadButton(button);
    return nullptr;
}

void installDescriptions() {
    static const bool installed = [] {
        QAccessible::installFactory(describeControl);
        return true;
    }();
    (void)installed;
}

} // namespace

void readControlsInReadingOrder(QWidget& window) {
    installDescriptions();
    window.setProperty(ReadingOrderProperty, true);
    new VisibilityWatcher(window);
}

void describeAsPicture(QWidget& control) {
    installDescriptions();
    control.setProperty(PictureProperty, true);
}

void readAsDialog(QWidget& window) {
    installDescriptions();
    window.setProperty(DialogProperty, true);
}

void readTextsOnOpening(QWidget& window, QLabel& picture, std::span<const PointingText> texts) {
    readAsDialog(window);
    QStringList reading;
    for (const PointingText& entry : texts) {
        auto* text = window.findChild<QLabel*>(QString::fromLatin1(entry.control),
                                               Qt::FindDirectChildrenOnly);
        if (!text) continue;
        QString said = text->text();
        if (entry.pointsAt) {
            text->setAccessibleDescription(QString::fromLatin1(entry.pointsAt));
            said += QStringLiteral(": ") + text->accessibleDescription();
        }
        if (!said.endsWith(QLatin1Char('.'))) said += QLatin1Char('.');
        reading << said;
        // A label of something is no loose text of the window's, which a screen reader would
        // read by its place instead of the description.
        text->setBuddy(&picture);
    }
    window.setAccessibleDescription(reading.join(QLatin1Char(' ')));
}

void setControlAccessibleNames(QWidget& window, std::span<const AccessibleName> names) {
    installDescriptions();
    for (const AccessibleName& entry : names) {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(entry.control),
                                                   Qt::FindDirectChildrenOnly);
        if (!control) continue;
        control->setAccessibleName(QString::fromLatin1(entry.name));
        if (entry.description)
            control->setAccessibleDescription(QString::fromLatin1(entry.description));
    }
}

void setAccessibleKeys(QWidget& control, const QStringList& keys) {
    installDescriptions();
    control.setProperty(KeysProperty, keys);
}

QStringList accessibleKeys(const QWidget& control) {
    return control.property(KeysProperty).toStringList();
}

void setAccessibleText(QWidget& control, const QString& name, std::function<QString()> text,
                       CharacterBoxes boxes) {
    installDescriptions();
    new TextWatcher(control, std::move(text), std::move(boxes));
    control.setAccessibleName(name);
}

void announceAccessibleText(QWidget& control, const QString& message) {
    TextWatcher* watcher = watcherOf(&control);
    if (!watcher) return;
    watcher->announcement = message;
    reportPropertyChange(control, QAccessible::DescriptionChanged, message, false);
    // Told once: a reader that comes back to the text later would read the news again.
    watcher->announcement.clear();
    reportPropertyChange(control, QAccessible::DescriptionChanged, QString(), false);
}

void setAccessibleName(QWidget& control, const QString& name) {
    // Qt reports every setting, a change or not.
    if (control.accessibleName() == name) return;
    control.setAccessibleName(name);
    reportPropertyChange(control, QAccessible::NameChanged, name, true);
}

void setAccessibleExpanded(QWidget& control, bool expanded) {
    const QVariant was = control.property(ExpandedProperty);
    control.setProperty(ExpandedProperty, expanded);
    if (was.isValid() && was.toBool() == expanded) return;
    QAccessible::State changes;
    changes.expanded = true;
    changes.collapsed = true;
    reportStateChange(control, changes, {{"expanded", expanded}, {"collapsed", !expanded}});
}

namespace {

// Reports each control of a window that comes out from under the window's edge, or goes
// under it, as the window is resized.
class ShowingWatcher : public QObject {
public:
    explicit ShowingWatcher(QWidget& window) : QObject(&window), window(window) {
        window.installEventFilter(this);
        resized(false);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) resized(accessibilityListens());
        return false;
    }

private:
    void resized(bool report) {
        for (QObject* child : window.children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (!control || control->isWindow()) continue;
            const bool outside = outsideItsWindow(*control);
            const QVariant was = control->property(OutsideProperty);
            control->setProperty(OutsideProperty, outside);
            if (!report || !was.isValid() || was.toBool() == outside) continue;
            QAccessible::State changes;
            changes.invisible = true;
            changes.offscreen = true;
            reportStateChange(*control, changes, {{"showing", !outside}, {"visible", !outside}});
        }
    }

    QWidget& window;
};

} // namespace

void trackShowingControls(QWidget& window) {
    installDescriptions();
    new ShowingWatcher(window);
}

void setAccessibleDescription(QWidget& control, const QString& description) {
    // Qt reports every setting, a change or not.
    if (control.accessibleDescription() == description) return;
    control.setAccessibleDescription(description);
    reportPropertyChange(control, QAccessible::DescriptionChanged, description, true);
}

AccessibleUpdateSink setAccessibleUpdateSink(AccessibleUpdateSink sink) {
    return std::exchange(updateSink, sink);
}

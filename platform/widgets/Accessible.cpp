/*
 * Describes the program's windowless controls to Qt's accessibility through the DescribeControl
 * factory, which the public setters install on first use. Painted text is tracked by a TextWatcher
 * child attached to a control. Having a watcher is what makes DescribeControl treat the control as
 * painted text, and what makes AccessibleForm list it first. Change reports go through Report: to
 * the sink when one is set, otherwise to Qt. A report is made only when something listens.
 */
#include "platform/widgets/Accessible.h"

#include "platform/widgets/Component.h"
#include "platform/widgets/Dispatch.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Menus.h"
#include "platform/widgets/ReadingOrder.h"
#include "platform/widgets/SpeedButton.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The dynamic property on a widget that holds its list of keys.
constexpr const char* KeysProperty = "accessibleKeys";

// Set by SetAccessibleUpdateSink. While it is null, reports go to Qt.
AccessibleUpdateSink UpdateSink = nullptr;

bool AnyoneListens() {
    // A sink counts as a listener even while Qt's accessibility is inactive, so a recorder hears
    // every change.
    return UpdateSink || QAccessible::isActive();
}

void Report(QAccessibleEvent& event) {
    if (UpdateSink)
        UpdateSink(&event);
    else
        QAccessible::updateAccessibility(&event);
}

QString WithoutAmpersands(const std::string& caption) {
    QString text = QString::fromLatin1(caption.c_str());
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Each '&' that has a character after it is dropped and that character kept: "&&" gives
        // "&", "&Add" gives "Add". A trailing '&' is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

// Watches a control for repaints and reports each change of the text painted over it.
class TextWatcher : public QObject {
public:
    TextWatcher(QWidget& control, std::function<QString()> text)
        : QObject(&control), Text(std::move(text)), Told(Text()) {
        control.installEventFilter(this);
    }

    QString Current() const { return Text(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) Painted(watched);
        // Returning false lets the paint event still reach the control.
        return false;
    }

private:
    // Kept up to date while nobody listens too, so that a listener never hears of a change
    // that was shown long before.
    void Painted(QObject* control) {
        QString now = Text();
        if (now == Told) return;
        if (AnyoneListens()) {
            // Start position 0, with the old and new texts: the whole text is reported as
            // replaced.
            QAccessibleTextUpdateEvent update(control, 0, Told, now);
            Report(update);
        }
        Told = std::move(now);
    }

    std::function<QString()> Text;
    QString Told;
};

const TextWatcher* WatcherOf(const QWidget* control) {
    // Returns the first TextWatcher among the control's direct children, or null.
    for (const QObject* child : control->children())
        if (const auto* watcher = dynamic_cast<const TextWatcher*>(child)) return watcher;
    return nullptr;
}

// A speed button: pressing it from assistive technology clicks it once the call has
// returned, as a menu choice does.
class AccessibleSpeedButton : public QAccessibleWidget {
public:
    explicit AccessibleSpeedButton(TSpeedButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        // The caption is used only when no accessible name has been set.
        if (t == QAccessible::Name && text.isEmpty()) text = WithoutAmpersands(Button()->Caption());
        return text;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        // Queued, so the click runs after doAction has returned to Qt. The QPointer makes the call
        // do nothing if the button was destroyed in the meantime.
        QMetaObject::invokeMethod(
            qApp,
            [button = QPointer<TSpeedButton>(Button())] {
                if (button) Dispatch([&] { button->Click(); });
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        // The keys stored by SetAccessibleKeys, or an empty list for any other action or when none
        // were stored.
        return action == pressAction() ? AccessibleKeys(*widget()) : QStringList();
    }

private:
    // The static_cast holds because the constructor takes a TSpeedButton.
    TSpeedButton* Button() const { return static_cast<TSpeedButton*>(widget()); }
};

class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = WithoutAmpersands(static_cast<TLabel*>(widget())->Caption());
        return text;
    }
};

// A text the form paints over a control: read-only static text whose value is the text.
class AccessiblePaintedText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessiblePaintedText(QWidget* control)
        : QAccessibleWidget(control, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Exposing the text interface lets a screen reader query the painted text character by
        // character.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Current() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    // There is no selection and no caret; the cursor stays at 0 and no setter changes anything.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return Current().mid(start, end - start); }
    int characterCount() const override { return int(Current().size()); }
    QRect characterRect(int) const override { return {}; }
    // -1 says no character lies at any point, since characterRect gives no geometry either.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QString Current() const {
        // The watcher is asked on every call, so the value is the text as it is now, not the last
        // one reported.
        const TextWatcher* watcher = WatcherOf(widget());
        return watcher ? watcher->Current() : QString();
    }
};

// A window, as every application's top-level window is to assistive technology. Its controls
// come in the order a sighted reader takes them in; Qt would give them in the order they were
// made, which only decides which lies above which.
class AccessibleForm : public QAccessibleWidget {
public:
    explicit AccessibleForm(TForm* form) : QAccessibleWidget(form, QAccessible::Window) {}

    QAccessibleInterface* child(int index) const override {
        // The order is worked out again on each call. child and indexOfChild use the same order,
        // so an index from one matches the other.
        const std::vector<QWidget*> controls = InReadingOrder();
        return index >= 0 && index < int(controls.size())
                   ? QAccessible::queryAccessibleInterface(controls[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QWidget*> controls = InReadingOrder();
        const auto found = std::find(controls.begin(), controls.end(), child->object());
        return found == controls.end() ? -1 : int(found - controls.begin());
    }
    // The control that shows at a point on the screen: the topmost, the last made.
    QAccessibleInterface* childAt(int x, int y) const override {
        // Walks Qt's own child order backwards and returns the first child whose rectangle holds
        // the point. x and y are screen coordinates, as rect() is.
        for (int i = QAccessibleWidget::childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* control = QAccessibleWidget::child(i);
            if (control->rect().contains(x, y)) return control;
        }
        return nullptr;
    }

private:
    // The text the window paints (a display) leads: it is what the window is there to show.
    std::vector<QWidget*> InReadingOrder() const {
        std::vector<QWidget*> made;
        std::vector<QRect> places;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            // Assumes every accessible child of the form is a widget. ReadingOrder returns indices
            // into places, which lines up with made.
            auto* control = static_cast<QWidget*>(QAccessibleWidget::child(i)->object());
            made.push_back(control);
            places.push_back(control->geometry());
        }
        std::vector<QWidget*> controls;
        for (int index : ReadingOrder(places))
            controls.push_back(made[index]);
        // Controls with a watcher move to the front. The stable partition keeps both groups in
        // reading order.
        std::stable_partition(controls.begin(), controls.end(),
                              [](const QWidget* control) { return WatcherOf(control); });
        return controls;
    }
};

QAccessibleInterface* DescribeControl(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The order of the checks matters. A form comes first; then a control with a watcher is
    // painted text whatever its class, so a label or button painted over is described by its text.
    if (auto* form = dynamic_cast<TForm*>(widget)) return new AccessibleForm(form);
    if (WatcherOf(widget)) return new AccessiblePaintedText(widget);
    if (auto* button = dynamic_cast<TSpeedButton*>(widget))
        return new AccessibleSpeedButton(button);
    if (auto* label = dynamic_cast<TLabel*>(widget)) return new AccessibleLabel(label);
    if (auto* image = dynamic_cast<TImage*>(widget))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    // Null leaves the widget to Qt's own descriptions.
    return nullptr;
}

void InstallDescriptions() {
    // The function-local static installs the factory only once, however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(DescribeControl);
        return true;
    }();
    (void)installed;
}

TComponent* FindComponent(TComponent& owner, const char* name) {
    // The first component with exactly that name, or null.
    for (TComponent* component : owner.Components())
        if (component->Name == name) return component;
    return nullptr;
}

} // namespace

void SetAccessibleNames(TComponent& owner, std::span<const AccessibleName> names) {
    InstallDescriptions();
    // An entry naming no component, or one that is neither a widget nor a popup menu, is ignored.
    // A null Description leaves the current description as it is.
    for (const AccessibleName& entry : names) {
        TComponent* component = FindComponent(owner, entry.Component);
        if (auto* widget = dynamic_cast<QWidget*>(component)) {
            widget->setAccessibleName(QString::fromLatin1(entry.Name));
            if (entry.Description)
                widget->setAccessibleDescription(QString::fromLatin1(entry.Description));
        } else if (auto* menu = dynamic_cast<TPopupMenu*>(component)) {
            // A popup menu is not a widget, so its name is stored on the menu object itself.
            menu->AccessibleName = entry.Name;
        }
    }
}

void SetAccessibleKeys(QWidget& control, const QStringList& keys) {
    InstallDescriptions();
    // Stored on the widget and read back by AccessibleKeys.
    control.setProperty(KeysProperty, keys);
}

QStringList AccessibleKeys(const QWidget& control) {
    return control.property(KeysProperty).toStringList();
}

void SetAccessibleText(QWidget& control, const QString& name, std::function<QString()> text) {
    InstallDescriptions();
    // The watcher is owned by control. The factory is installed first, so it is in place before Qt
    // describes the control.
    new TextWatcher(control, std::move(text));
    control.setAccessibleName(name);
}

void SetAccessibleDescription(QWidget& control, const QString& description) {
    // Qt reports every setting, a change or not, and only to its own accessibility.
    if (control.accessibleDescription() == description) return;
    control.setAccessibleDescription(description);
    // Only a sink gets an extra DescriptionChanged report here; without a sink, Qt reports the
    // setting itself.
    if (UpdateSink) {
        QAccessibleEvent changed(&control, QAccessible::DescriptionChanged);
        UpdateSink(&changed);
    }
}

AccessibleUpdateSink SetAccessibleUpdateSink(AccessibleUpdateSink sink) {
    // Returns the sink it replaces, so a caller can put it back.
    return std::exchange(UpdateSink, sink);
}

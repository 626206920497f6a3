#include "dialogs/WindowBuilding.h"

#include "widgets/Accessible.h"

#include <QFile>
#include <QFontMetrics>

namespace {

// The resource's double-resolution version where the screen has use for one and there is one.
QString pictureFor(const QString& resource, qreal ratio) {
    if (ratio <= 1.0) return resource;
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return resource;
    const QString doubled = resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
    return QFile::exists(doubled) ? doubled : resource;
}

// A picture decoded when its window first shows: decoded as the hidden windows are built, the
// pictures would take memory for as long as the program runs, Help or About never opened.
class ShownPicture : public QLabel {
public:
    ShownPicture(QWidget& window, const char* resource)
        : QLabel(&window), resource(QString::fromLatin1(resource)) {
        describeAsPicture(*this);
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (pixmap().isNull()) setPixmap(QPixmap(pictureFor(resource, devicePixelRatioF())));
        QLabel::showEvent(event);
    }

private:
    QString resource;
};

} // namespace

QLabel* createPicture(QWidget& window, const char* name, const QRect& place, const char* resource,
                      bool centred) {
    auto* picture = new ShownPicture(window, resource);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setFocusPolicy(Qt::NoFocus);
    picture->setGeometry(place);
    picture->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

QLabel* createText(QWidget& window, const char* name, const QRect& place, const char* text,
                   const LayoutFont& font, bool wrapped, bool fitted) {
    auto* label = new QLabel(&window);
    label->setObjectName(QString::fromLatin1(name));
    label->setFocusPolicy(Qt::NoFocus);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wrapped);
    // Painted over its whole box on the window's colour, over what was made before it.
    label->setAutoFillBackground(true);
    label->setFont(font.toQFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText,
                     readableOn(toQColor(font.color), {palette.color(QPalette::Window)}));
    label->setPalette(palette);
    label->setText(QString::fromLatin1(text));
    label->setGeometry(place);
    if (fitted) label->adjustSize();
    return label;
}

DialogButton* createButton(QWidget& window, const char* name, const QRect& place,
                           const char* caption, const QFont& font, bool isDefault,
                           std::function<void()> click) {
    auto* button = new DialogButton(&window, std::move(click));
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    // Captions keep the desktop's button text colour, as the system draws buttons.
    button->setFont(font);
    button->setText(QString::fromLatin1(caption));
    button->setDefault(isDefault);
    return button;
}

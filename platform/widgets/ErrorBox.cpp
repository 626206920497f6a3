/*
 * Holds the process-wide error box and shapes the text it shows. The box is a modal QMessageBox
 * unless SetErrorBox installs another. VisibleMessage turns control bytes into visible pictures so
 * that none of them is lost or acts on the layout.
 */
#include "platform/widgets/ErrorBox.h"

#include <QMessageBox>

namespace {

// Control Pictures block: a control byte c is shown as U+2400 + c, so a tab byte 0x09 appears as
// U+2409.
constexpr char16_t FirstControlPicture = u'\u2400';
constexpr char16_t DeletePicture = u'\u2421';
constexpr unsigned char FirstPrintable = 0x20;
constexpr unsigned char Delete = 0x7F;

class ModalErrorBox final : public ErrorBox {
public:
    void Show(QWidget* parent, const std::string& title, const std::string& message) override {
        QMessageBox box(QMessageBox::Critical, QString::fromLatin1(title.c_str()),
                        VisibleMessage(message), QMessageBox::Ok, parent);
        // A pasted text quoted in a message is shown as it is, never read as markup.
        box.setTextFormat(Qt::PlainText);
        // Application modal, so no other window takes input until OK is pressed; exec blocks until
        // then.
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
};

ModalErrorBox Modal;
ErrorBox* Current = &Modal;

} // namespace

ErrorBox& CurrentErrorBox() {
    return *Current;
}

void SetErrorBox(ErrorBox* box) {
    // A null box falls back to the modal one, so Current is never null.
    Current = box ? box : &Modal;
}

QString VisibleMessage(const std::string& message) {
    QString shown;
    shown.reserve(qsizetype(message.size()));
    for (std::size_t i = 0; i < message.size(); ++i) {
        const auto c = static_cast<unsigned char>(message[i]);
        // A line feed, or a carriage return directly followed by one, stays a line break; a lone
        // carriage return becomes its picture.
        const bool lineBreak =
            c == '\n' || (c == '\r' && i + 1 < message.size() && message[i + 1] == '\n');
        // Bytes from 0x80 up pass through as their Latin-1 characters.
        if (lineBreak || (c >= FirstPrintable && c != Delete))
            shown += QChar(c);
        else
            shown += QChar(c == Delete ? DeletePicture : char16_t(FirstControlPicture + c));
    }
    return shown;
}

#include "platform/widgets/ErrorBox.h"

#include <QMessageBox>

namespace {

class ModalErrorBox final : public ErrorBox {
public:
    void Show(QWidget* parent, const std::string& title, const std::string& message) override {
        QMessageBox box(QMessageBox::Critical, QString::fromLatin1(title.c_str()),
                        QString::fromLatin1(message.data(), qsizetype(message.size())),
                        QMessageBox::Ok, parent);
        // A pasted text quoted in a message is shown as it is, never read as markup.
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
};

ModalErrorBox Modal;
ErrorBox* Current = &Modal;

} // namespace

ErrorBox& CurrentErrorBox() { return *Current; }

void SetErrorBox(ErrorBox* box) { Current = box ? box : &Modal; }

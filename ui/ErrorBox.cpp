#include "ui/ErrorBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>
#include <string_view>

namespace {

constexpr char16_t FirstControlPicture = u'\u2400';
constexpr char16_t DeletePicture = u'\u2421';
constexpr unsigned char FirstPrintable = 0x20;
constexpr unsigned char Delete = 0x7F;

} // namespace

void ModalErrorBox::show(QWidget* parent, const std::string& title, const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(title.c_str()),
                    visibleMessage(message), QMessageBox::Ok, parent);
    // A pasted text quoted in a message is shown as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

QString visibleMessage(const std::string& message) {
    QString shown;
    shown.reserve(qsizetype(message.size()));
    for (std::size_t i = 0; i < message.size(); ++i) {
        const auto c = static_cast<unsigned char>(message[i]);
        const bool lineBreak =
            c == '\n' || (c == '\r' && i + 1 < message.size() && message[i + 1] == '\n');
        if (lineBreak || (c >= FirstPrintable && c != Delete))
            shown += QChar(c);
        else
            shown += QChar(c == Delete ? DeletePicture : char16_t(FirstControlPicture + c));
    }
    return shown;
}

std::string applicationTitle(const std::string& programPath) {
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
bool isLineBreak(char c) {
    return c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\x85';
}

std::size_t lineCount(std::string_view text) {
    return 1 + std::count_if(text.begin(), text.end(), isLineBreak);
}

// The longest part of text, from its start or up to its end, of at most characters and lines.
std::string_view head(std::string_view text, std::size_t characters, std::size_t lines) {
    text = text.substr(0, characters);
    for (std::size_t i = 0, breaks = 0; i < text.size(); ++i)
        if (isLineBreak(text[i]) && ++breaks == lines) return text.substr(0, i);
    return text;
}

std::string_view tail(std::string_view text, std::size_t characters, std::size_t lines) {
    text = text.substr(text.size() - std::min(characters, text.size()));
    for (std::size_t i = text.size(), breaks = 0; i > 0; --i)
        if (isLineBreak(text[i - 1]) && ++breaks == lines) return text.substr(i);
    return text;
}

std::string shortenedForScreen(const std::string& message) {
    if (message.size() <= ShownCharacters && lineCount(message) <= ShownLines) return message;
    return std::string(head(message, HeadCharacters, HeadLines)) + Omission +
           std::string(tail(message, TailCharacters, TailLines));
}

} // namespace

std::string errorBoxText(const std::string& message) {
    // The end of the message is kept whole, so the full stop depends on it alone.
    std::string shown = shortenedForScreen(message);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') shown += ".";
    return shown;
}

void showFailure(ErrorBox& box, QWidget* parent, const std::string& message) {
    box.show(parent, applicationTitle(QCoreApplication::applicationFilePath().toStdString()),
             errorBoxText(message));
}

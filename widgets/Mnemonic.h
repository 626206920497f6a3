#pragma once

#include <QChar>
#include <QString>

#include <vector>

// A text with its "&" markers read as Qt's controls show them (Qt::TextShowMnemonic): "&&" is
// one ampersand, a single "&" is dropped and marks the character after it, a last "&" marks
// nothing.
struct MnemonicText {
    QString text;                  // as shown
    std::vector<qsizetype> marked; // where the marked characters stand in text
};

MnemonicText resolveMnemonics(const QString& text);

// The lower-case character of the text's mnemonic, the first one QKeySequence::mnemonic
// finds; a null QChar when it has none.
QChar mnemonicCharacter(const QString& text);

/*
 * Reads "&" markers two ways: resolveMnemonics walks the text itself, and mnemonicCharacter asks
 * QKeySequence.
 */
#include "widgets/Mnemonic.h"

#include <QKeySequence>

MnemonicText resolveMnemonics(const QString& text) {
    MnemonicText resolved;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (++i == text.size()) break;
            // The position is taken before the character is appended: "a&b" gives "ab" with marked
            // {1}.
            if (text[i] != u'&') resolved.marked.push_back(resolved.text.size());
        }
        resolved.text += text[i];
    }
    return resolved;
}

QChar mnemonicCharacter(const QString& text) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    if (mnemonic.isEmpty()) return {};
    // Alt and the character in upper case.
    return QChar(char32_t(mnemonic[0].key())).toLower();
}

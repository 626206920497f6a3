#include "ui/KeyMap.h"

#include "ui/MainLayout.h"
#include "widgets/KeypadButton.h"

#include <array>
#include <cstring>
#include <string>

namespace {

char upperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Every character a key is typed as. Its caption letter is one of them, though the button
// takes that letter first.
std::string typedAs(const ButtonLayout& layout) {
    std::string keys = layout.extraKeys;
    if (std::strlen(layout.caption) == 1) keys += layout.caption;
    if (const char letter = captionLetterOf(layout.caption)) {
        keys += letter;
        keys += upperCase(letter);
    }
    return keys;
}

using KeyTable = std::array<int, 256>;

KeyTable makeKeyTable() {
    KeyTable table{};
    for (std::size_t row = 0; row < ButtonLayouts.size(); ++row)
        for (const char key : typedAs(ButtonLayouts[row]))
            table[static_cast<unsigned char>(key)] = int(row) + 1;
    return table;
}

} // namespace

int buttonForKey(char key) {
    static const KeyTable table = makeKeyTable();
    return table[static_cast<unsigned char>(key)];
}

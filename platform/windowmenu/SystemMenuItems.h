#pragma once

#include "platform/widgets/Menus.h"
#include "platform/windowmenu/SystemMenu.h"

#include <array>
#include <string>

// Modifier bits of a menu item's ShortCut, above the key code in its low byte.
constexpr int scShift = 0x2000;
constexpr int scCtrl = 0x4000;
constexpr int scAlt = 0x8000;

// The display text of a shortcut: "Ctrl+", "Shift+", "Alt+" as held, then the key's name.
// Empty for a key that has no name.
std::string ShortCutToText(int shortCut);

// The flags a menu item's properties give its window menu entry, indexed by the property.
constexpr std::array<unsigned, 2> SeparatorFlags = {0, MFT_SEPARATOR}; // by IsLine()
constexpr std::array<unsigned, 2> RadioFlags = {0, MFT_RADIOCHECK};
// By TMenuBreak: none, a new column, a new column after a bar.
constexpr std::array<unsigned, 3> BreakFlags = {0, MFT_MENUBREAK, MFT_MENUBARBREAK};
constexpr std::array<unsigned, 2> CheckFlags = {0, MFS_CHECKED};
constexpr std::array<unsigned, 2> EnableFlags = {MFS_DISABLED, 0};
constexpr std::array<unsigned, 2> DefaultFlags = {0, MFS_DEFAULT};

// The item's caption, followed by a tab and its shortcut's text when it has a shortcut and
// no sub-items.
std::string MenuItemText(const TMenuItem& item);

// The item's sub-items as a window menu shows them: one handle per item, made on first
// request, naming nothing once the item is gone. Its entries follow the sub-items as they
// are when read; invisible ones are left out.
TMenuHandle SubMenuHandle(TMenuItem& item);

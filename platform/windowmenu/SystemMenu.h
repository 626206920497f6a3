#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;

// The window menu of each window, kept by the program itself because Linux desktops give
// programs no way into the menu they draw. Menus are named by handles; a handle whose menu
// is gone names nothing, and calls given one do nothing.
enum class TMenuHandle : std::uintptr_t { None = 0 };

// Entry types.
constexpr unsigned MFT_STRING = 0x0;
constexpr unsigned MFT_MENUBARBREAK = 0x20;
constexpr unsigned MFT_MENUBREAK = 0x40;
constexpr unsigned MFT_RADIOCHECK = 0x200;
constexpr unsigned MFT_SEPARATOR = 0x800;
// Entry states. A disabled entry is also shown grey.
constexpr unsigned MFS_DISABLED = 0x3;
constexpr unsigned MFS_CHECKED = 0x8;
constexpr unsigned MFS_DEFAULT = 0x1000;

// The flags of InsertMenuA: an entry's type and state in one word, as above, plus these.
constexpr unsigned MF_GRAYED = 0x1;
constexpr unsigned MF_DISABLED = 0x2;
constexpr unsigned MF_CHECKED = 0x8;
constexpr unsigned MF_POPUP = 0x10;
constexpr unsigned MF_MENUBARBREAK = MFT_MENUBARBREAK;
constexpr unsigned MF_MENUBREAK = MFT_MENUBREAK;
constexpr unsigned MF_BYPOSITION = 0x400;
constexpr unsigned MF_SEPARATOR = MFT_SEPARATOR;

// Which fields of a TMenuItemInfo are given.
constexpr unsigned MIIM_STATE = 0x1;
constexpr unsigned MIIM_ID = 0x2;
constexpr unsigned MIIM_SUBMENU = 0x4;
constexpr unsigned MIIM_CHECKMARKS = 0x8;
constexpr unsigned MIIM_TYPE = 0x10;
constexpr unsigned MIIM_DATA = 0x20;

// The standard commands of a window menu. They lie far above the menu items' command
// numbers, and their low four bits are free for the caller.
constexpr unsigned SC_SIZE = 0xF000;
constexpr unsigned SC_MOVE = 0xF010;
constexpr unsigned SC_MINIMIZE = 0xF020;
constexpr unsigned SC_MAXIMIZE = 0xF030;
constexpr unsigned SC_CLOSE = 0xF060;
constexpr unsigned SC_RESTORE = 0xF120;

// One entry to insert, with fMask telling which fields count. We draw no check-mark
// pictures and keep no item data, so those fields are taken and ignored.
struct TMenuItemInfo {
    unsigned cbSize = 0;
    unsigned fMask = 0;
    unsigned fType = 0;
    unsigned fState = 0;
    unsigned wID = 0;
    TMenuHandle hSubMenu = TMenuHandle::None;
    std::uintptr_t hbmpChecked = 0;
    std::uintptr_t hbmpUnchecked = 0;
    std::uintptr_t dwItemData = 0;
    const char* dwTypeData = nullptr;
};

// An entry as a menu holds it. Text is 8-bit; a tab divides it from its shortcut text.
struct TWindowMenuEntry {
    unsigned Type = MFT_STRING;
    unsigned State = 0;
    unsigned Id = 0;
    TMenuHandle SubMenu = TMenuHandle::None;
    std::string Text;

    bool operator==(const TWindowMenuEntry&) const = default;
};

// The window's own window menu, made with the standard entries on the first call; the same
// handle on every call. Reverting drops the changes, back to the standard entries, and
// gives no handle.
TMenuHandle GetSystemMenu(QWidget* window, bool revert);
// Insert by position; an index of -1, or past the end, appends. Insertion by command is
// not supported. False when nothing was inserted.
bool InsertMenuItemA(TMenuHandle menu, int index, bool byPosition, const TMenuItemInfo& info);
// With MF_POPUP, idOrSubMenu is the handle of the sub-menu, else the entry's id.
bool InsertMenuA(TMenuHandle menu, int index, unsigned flags, std::uintptr_t idOrSubMenu,
                 const char* text);
// The low byte is the major version of the window menus; from 4 on they show radio marks
// and default entries.
unsigned GetVersion();
// Tests stand in for an older system with this; 0 goes back to the real version.
void SetReportedVersion(unsigned version);

// The entries as they stand; the standard entries of a window's menu are greyed by the
// window's state at the moment of asking. Empty for a handle that names nothing.
std::vector<TWindowMenuEntry> MenuEntries(TMenuHandle menu);

// A menu whose entries are computed whenever they are read, for menus that show something
// else's contents. Nothing can be inserted into it; it lives until DestroyMenuView.
TMenuHandle CreateMenuView(std::function<std::vector<TWindowMenuEntry>()> entries);
void DestroyMenuView(TMenuHandle menu);

/*
 * Keeps every window menu in one table behind handles that are never reused. A window's own menu
 * starts from the standard entries and is dropped when the window is destroyed or reverted; view
 * menus compute their entries through a callback and refuse insertions. Both insertion calls build
 * an entry and go through InsertEntry, and MenuEntries greys a window menu's standard commands by
 * the window's current state.
 */
#include "platform/windowmenu/SystemMenu.h"

#include "platform/windowmenu/SystemMenuCommands.h"

#include <QPointer>
#include <QWidget>

#include <map>

namespace {

// Our window menus show radio marks and default entries.
constexpr unsigned OwnVersion = 4;
// Zero means no version has been set, so GetVersion falls back to OwnVersion.
unsigned ReportedVersion = 0;

struct MenuRecord {
    std::vector<TWindowMenuEntry> Entries;
    // Set for a window's own menu: the window whose state greys the standard entries.
    QPointer<QWidget> Window;
    // Kept so that reverting can cut the destroyed-window hook before the record is erased.
    QMetaObject::Connection WindowGone;
    // Set for a menu that shows something else's contents.
    std::function<std::vector<TWindowMenuEntry>()> View;
};

struct MenuTable {
    std::map<TMenuHandle, MenuRecord> Menus;
    std::map<const QWidget*, TMenuHandle> WindowMenus;
    std::uintptr_t LastHandle = 0;

    // Handles are never used twice, so an old one cannot name a newer menu.
    TMenuHandle Add(MenuRecord record) {
        // Pre-incrementing makes the first handle 1, so TMenuHandle::None never names a menu.
        const auto handle = static_cast<TMenuHandle>(++LastHandle);
        Menus.emplace(handle, std::move(record));
        return handle;
    }
    MenuRecord* Find(TMenuHandle handle) {
        const auto found = Menus.find(handle);
        return found == Menus.end() ? nullptr : &found->second;
    }
    void DropWindowMenu(const QWidget* window) {
        const auto found = WindowMenus.find(window);
        if (found == WindowMenus.end()) return;
        Menus.erase(found->second);
        WindowMenus.erase(found);
    }
};

MenuTable& Table() {
    static MenuTable table;
    return table;
}

// True for None too, so an entry without a sub-menu passes InsertEntry's check.
bool Names(TMenuHandle menu) {
    return menu == TMenuHandle::None || Table().Find(menu);
}

bool InsertEntry(TMenuHandle menu, int index, TWindowMenuEntry entry) {
    MenuRecord* record = Table().Find(menu);
    // Fails on a handle that names nothing, on a view menu, and on an entry whose sub-menu handle
    // names nothing.
    if (!record || record->View || !Names(entry.SubMenu)) return false;
    auto& entries = record->Entries;
    // Example: with three entries, index 1 inserts before the second, while -1 or 3 appends.
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        entries.push_back(std::move(entry));
    else
        entries.insert(entries.begin() + index, std::move(entry));
    return true;
}

} // namespace

TMenuHandle GetSystemMenu(QWidget* window, bool revert) {
    if (!window) return TMenuHandle::None;
    MenuTable& table = Table();
    const auto found = table.WindowMenus.find(window);
    if (revert) {
        if (found != table.WindowMenus.end())
            QObject::disconnect(table.Find(found->second)->WindowGone);
        table.DropWindowMenu(window);
        return TMenuHandle::None;
    }
    if (found != table.WindowMenus.end()) return found->second;

    MenuRecord record;
    record.Entries = StandardEntries();
    record.Window = window;
    record.WindowGone =
        QObject::connect(window, &QObject::destroyed, [window] { Table().DropWindowMenu(window); });
    const TMenuHandle handle = table.Add(std::move(record));
    table.WindowMenus.emplace(window, handle);
    return handle;
}

bool InsertMenuItemA(TMenuHandle menu, int index, bool byPosition, const TMenuItemInfo& info) {
    if (!byPosition) return false;
    TWindowMenuEntry entry;
    // Fields outside fMask keep the entry's defaults: a plain string, no state, id 0 and no
    // sub-menu.
    if (info.fMask & MIIM_TYPE) {
        entry.Type = info.fType;
        entry.Text = info.dwTypeData ? info.dwTypeData : "";
    }
    if (info.fMask & MIIM_STATE) entry.State = info.fState;
    if (info.fMask & MIIM_ID) entry.Id = info.wID;
    if (info.fMask & MIIM_SUBMENU) entry.SubMenu = info.hSubMenu;
    return InsertEntry(menu, index, std::move(entry));
}

bool InsertMenuA(TMenuHandle menu, int index, unsigned flags, std::uintptr_t idOrSubMenu,
                 const char* text) {
    if (!(flags & MF_BYPOSITION)) return false;
    TWindowMenuEntry entry;
    // Type and state are masked out of the one flags word; for example, MF_GRAYED | MF_CHECKED
    // gives State 0x9 and Type 0.
    entry.Type = flags & (MF_SEPARATOR | MF_MENUBREAK | MF_MENUBARBREAK);
    entry.State = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED);
    if (flags & MF_POPUP)
        entry.SubMenu = static_cast<TMenuHandle>(idOrSubMenu);
    else
        entry.Id = static_cast<unsigned>(idOrSubMenu);
    entry.Text = text ? text : "";
    return InsertEntry(menu, index, std::move(entry));
}

unsigned GetVersion() {
    return ReportedVersion != 0 ? ReportedVersion : OwnVersion;
}

void SetReportedVersion(unsigned version) {
    ReportedVersion = version;
}

std::vector<TWindowMenuEntry> MenuEntries(TMenuHandle menu) {
    const MenuRecord* record = Table().Find(menu);
    if (!record) return {};
    if (record->View) return record->View();
    std::vector<TWindowMenuEntry> entries = record->Entries;
    if (record->Window) {
        for (TWindowMenuEntry& entry : entries) {
            // Only entries that carry a standard command are re-greyed; sub-menus and the caller's
            // own commands keep their stored state.
            if (entry.SubMenu != TMenuHandle::None || !IsStandardCommand(entry.Id)) continue;
            if (StandardCommandApplies(*record->Window, entry.Id))
                entry.State &= ~MFS_DISABLED;
            else
                entry.State |= MFS_DISABLED;
        }
    }
    return entries;
}

TMenuHandle CreateMenuView(std::function<std::vector<TWindowMenuEntry>()> entries) {
    MenuRecord record;
    record.View = std::move(entries);
    return Table().Add(std::move(record));
}

void DestroyMenuView(TMenuHandle menu) {
    MenuRecord* record = Table().Find(menu);
    // Only view menus are erased here, so this call cannot destroy a window's own menu.
    if (record && record->View) Table().Menus.erase(menu);
}

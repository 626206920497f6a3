/*
 * Turns menu items into window-menu entries: each item's properties pick type and state flags from
 * lookup tables, and its caption gains its shortcut's text. An item with sub-items gets a view
 * menu whose entries are rebuilt from the visible sub-items at every read. The view handles live
 * in one registry that is never destroyed, and it drops each handle when its item is removed.
 */
#include "platform/windowmenu/SystemMenuItems.h"

#include <map>

namespace {

// The key code sits in the low byte of a shortcut, and the modifier bits lie above it.
constexpr int KeyMask = 0xFF;

// Key codes that are not a letter, a digit or a function key, and their names.
const std::map<int, std::string> KeyNames = {
    {8, "BkSp"},  {9, "Tab"},    {13, "Enter"}, {27, "Esc"},  {32, "Space"},
    {33, "PgUp"}, {34, "PgDn"},  {35, "End"},   {36, "Home"}, {37, "Left"},
    {38, "Up"},   {39, "Right"}, {40, "Down"},  {45, "Ins"},  {46, "Del"},
};

constexpr int FirstFunctionKey = 112;
constexpr int FunctionKeys = 24;

std::string KeyName(int key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, static_cast<char>(key));
    // Example: key 113 is one past FirstFunctionKey, so it is named F2.
    if (key >= FirstFunctionKey && key < FirstFunctionKey + FunctionKeys)
        return "F" + std::to_string(key - FirstFunctionKey + 1);
    const auto found = KeyNames.find(key);
    return found == KeyNames.end() ? std::string() : found->second;
}

TWindowMenuEntry EntryFor(TMenuItem& item) {
    TWindowMenuEntry entry;
    // Each bool or break value indexes its table; a disabled item, for example, picks MFS_DISABLED
    // from EnableFlags[0].
    entry.Type = SeparatorFlags[item.IsLine()] | RadioFlags[item.RadioItem] |
                 BreakFlags[static_cast<int>(item.Break)];
    entry.State = CheckFlags[item.Checked] | EnableFlags[item.Enabled] | DefaultFlags[item.Default];
    entry.Id = item.Command();
    if (!item.Items().empty()) entry.SubMenu = SubMenuHandle(item);
    entry.Text = MenuItemText(item);
    return entry;
}

// Keeps the handle of each item's sub-menu and drops it when the item goes.
class SubMenus : public TComponent {
public:
    SubMenus() : TComponent(nullptr) {}

    TMenuHandle HandleFor(TMenuItem& item) {
        if (const auto found = Handles.find(&item); found != Handles.end()) return found->second;
        // The view captures the item by reference; once the item's removal is notified, the view
        // is destroyed, and its handle then reads as empty without running this callback.
        const TMenuHandle handle = CreateMenuView([&item] {
            std::vector<TWindowMenuEntry> entries;
            for (TMenuItem* sub : item.Items())
                if (sub->Visible) entries.push_back(EntryFor(*sub));
            return entries;
        });
        Handles.emplace(&item, handle);
        // Asks the item to call Notification when it is removed.
        item.FreeNotification(this);
        return handle;
    }

protected:
    void Notification(TComponent* component, TOperation operation) override {
        const auto found = Handles.find(component);
        if (operation != TOperation::opRemove || found == Handles.end()) return;
        DestroyMenuView(found->second);
        Handles.erase(found);
    }

private:
    std::map<const TComponent*, TMenuHandle> Handles;
};

SubMenus& TheSubMenus() {
    // Never destroyed: items may outlive the program's static objects.
    static auto* subMenus = new SubMenus;
    return *subMenus;
}

} // namespace

std::string ShortCutToText(int shortCut) {
    const std::string name = KeyName(shortCut & KeyMask);
    // A shortcut whose key has no name gives no text, whatever its modifiers.
    if (name.empty()) return {};
    std::string text;
    if (shortCut & scCtrl) text += "Ctrl+";
    if (shortCut & scShift) text += "Shift+";
    if (shortCut & scAlt) text += "Alt+";
    // Example: scCtrl | 'S' gives "Ctrl+S"; modifiers always come in the order Ctrl, Shift, Alt.
    return text + name;
}

std::string MenuItemText(const TMenuItem& item) {
    if (!item.Items().empty() || item.ShortCut == 0) return item.Caption;
    return item.Caption + '\t' + ShortCutToText(item.ShortCut);
}

TMenuHandle SubMenuHandle(TMenuItem& item) {
    return TheSubMenus().HandleFor(item);
}

#include "components/SysMenu.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Menus.h"
#include "platform/windowmenu/SystemMenuItems.h"

#include <cstdint>

namespace {

// The record size that callers of InsertMenuItemA state.
constexpr unsigned MenuItemInfoSize = 48;
constexpr unsigned AllFields =
    MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_CHECKMARKS | MIIM_TYPE | MIIM_DATA;
// Radio marks and default entries came with this major version of the window menus.
constexpr unsigned FullRecordVersion = 4;

// Depth first, in menu order; the first item whose number matches is clicked.
bool ClickIn(TMenuItem& node, std::uint16_t command) {
    for (TMenuItem* child : node.Items()) {
        if (child->Command() == command) {
            child->Click();
            return true;
        }
        if (ClickIn(*child, command)) return true;
    }
    return false;
}

} // namespace

TTormelSystemMenu::TTormelSystemMenu(TComponent* owner) : TComponent(owner) {}

TTormelSystemMenu::~TTormelSystemMenu() {
    // A component that never hooked in saved nothing and must not remove others' handlers.
    if (Hooked && Application) Application->OnMessage = SavedOnMessage;
}

void TTormelSystemMenu::SetPopupMenu(TPopupMenu* value) {
    if (value == MirroredMenu) return;
    if (MirroredMenu) MirroredMenu->RemoveFreeNotification(this);
    MirroredMenu = value;
    // So that the reference is dropped should the menu go first.
    if (MirroredMenu) MirroredMenu->FreeNotification(this);
    MirrorItems();
}

void TTormelSystemMenu::SetPosition(int value) {
    if (value == InsertPosition) return;
    InsertPosition = value;
    MirrorItems();
}

void TTormelSystemMenu::MirrorItems() {
    if (Designing()) return;
    auto* form = dynamic_cast<TForm*>(Owner());
    if (!form) throw EInvalidCast();
    // Our window menus need no native window, so none is made here.
    const TMenuHandle menu = GetSystemMenu(form, false);
    if (!MirroredMenu) return;
    const auto& items = MirroredMenu->Items().Items();
    // Hidden items are skipped but keep their place in the numbering.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int index = InsertPosition == -1 ? -1 : InsertPosition + static_cast<int>(i);
        InsertMirrorItem(*items[i], menu, index);
    }
}

void TTormelSystemMenu::InsertMirrorItem(TMenuItem& item, TMenuHandle menu, int index) {
    if (!item.Visible) return;
    // Our windows have no menu bar, whose top-level items would show no shortcut text.
    const std::string text = MenuItemText(item);
    const bool hasSubItems = !item.Items().empty();
    const unsigned separator = SeparatorFlags[item.IsLine()];
    const unsigned breaks = BreakFlags[static_cast<int>(item.Break)];
    const unsigned checks = CheckFlags[item.Checked];
    const unsigned enables = EnableFlags[item.Enabled];

    if ((GetVersion() & 0xFF) >= FullRecordVersion) {
        TMenuItemInfo info;
        info.cbSize = MenuItemInfoSize;
        info.fMask = AllFields;
        info.fType = separator | RadioFlags[item.RadioItem] | breaks;
        info.fState = checks | enables | DefaultFlags[item.Default];
        info.wID = item.Command();
        info.hSubMenu = hasSubItems ? SubMenuHandle(item) : TMenuHandle::None;
        info.dwTypeData = text.c_str();
        InsertMenuItemA(menu, index, true, info);
        return;
    }
    const unsigned flags = separator | breaks | checks | enables | MF_BYPOSITION;
    if (hasSubItems)
        InsertMenuA(menu, index, flags | MF_POPUP, static_cast<std::uintptr_t>(SubMenuHandle(item)),
                    text.c_str());
    else
        InsertMenuA(menu, index, flags, item.Command(), text.c_str());
}

void TTormelSystemMenu::AppMessage(TMessage& msg, bool& handled) {
    if (SavedOnMessage) SavedOnMessage(msg, handled);
    if (!handled && msg.Msg == WM_SYSCOMMAND) handled = ClickCommand(msg);
}

bool TTormelSystemMenu::ClickCommand(const TMessage& msg) {
    if (!MirroredMenu) return false;
    return ClickIn(MirroredMenu->Items(), static_cast<std::uint16_t>(msg.WParam & 0xFFFF));
}

void TTormelSystemMenu::Loaded() {
    if (Application) {
        SavedOnMessage = Application->OnMessage;
        Application->OnMessage = [this](TMessage& msg, bool& handled) { AppMessage(msg, handled); };
        Hooked = true;
    }
    TComponent::Loaded();
}

void TTormelSystemMenu::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == MirroredMenu) MirroredMenu = nullptr;
}

#pragma once

#include "components/SysMenu.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Menus.h"

#include <functional>
#include <string>
#include <vector>

// A fixed-size window with a minimise box and a popup menu, whose layout a test gives.
// Every item's handler records the item's caption.
class SysMenuForm : public TForm {
public:
    using Layout = std::function<void(SysMenuForm&)>;

    // The layout runs while the window is being read, as a stored layout would.
    SysMenuForm(TComponent* owner, const Layout& layout) : TForm(owner) {
        SetClientSize(200, 100);
        SetBorderIcons({.SystemMenu = true, .Minimize = true, .Maximize = false});
        Popup = new TPopupMenu(this);
        SetPopupMenu(Popup);
        layout(*this);
    }

    TMenuItem* Add(const std::string& caption, TMenuItem* parent = nullptr) {
        auto* item = new TMenuItem(this);
        item->Caption = caption;
        item->OnClick = [this, caption] { Clicked.push_back(caption); };
        (parent ? *parent : Popup->Items()).Add(item);
        return item;
    }
    TMenuItem* Item(std::size_t index) const { return Popup->Items().Items().at(index); }

    // The plain properties first; the popup menu once the whole window has been read.
    void AddMirror(int position) {
        Mirror = new TTormelSystemMenu(this);
        Mirror->SetPosition(position);
    }
    void ResolveReferences() { Mirror->SetPopupMenu(Popup); }

    TMenuHandle SystemMenu() { return GetSystemMenu(this, false); }

    TPopupMenu* Popup = nullptr;
    TTormelSystemMenu* Mirror = nullptr;
    std::vector<std::string> Clicked;
};

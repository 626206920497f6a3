#pragma once

#include "platform/widgets/Component.h"

#include <functional>
#include <string>
#include <vector>

class QMenu;

enum class TMenuBreak { mbNone, mbBreak, mbBarBreak };

// One entry of a menu tree. Each item has a command number of its own, unique among the
// live items of the program and fitting 16 bits, by which other menus can name it.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    std::string Caption; // "-" makes a separator
    int ShortCut = 0;    // a key code with modifier bits; 0 for none
    bool Visible = true;
    bool Enabled = true;
    bool Checked = false;
    bool RadioItem = false;
    bool Default = false;
    TMenuBreak Break = TMenuBreak::mbNone;
    std::function<void()> OnClick;

    unsigned short Command() const { return CommandNumber; }
    bool IsLine() const { return Caption == "-"; }

    void Add(TMenuItem* item);
    const std::vector<TMenuItem*>& Items() const { return SubItems; }
    TMenuItem* Parent() const { return ParentItem; }

    // Runs the item's handler, as choosing it does.
    void Click();

private:
    unsigned short CommandNumber;
    std::vector<TMenuItem*> SubItems;
    TMenuItem* ParentItem = nullptr;
};

// The window's right-click menu.
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);

    // The top-level items, in order.
    TMenuItem& Items() { return *Root; }
    // What assistive technology calls the open menu.
    std::string AccessibleName;

    // Opens the menu at a screen position and returns at once; a chosen item is clicked
    // after the menu has closed. Opened from the keyboard, its first item is selected as the
    // Down key selects it, so that a screen reader says where the keyboard is.
    void Popup(int x, int y, bool fromKeyboard = false);
    // The open menu, while one is open.
    QMenu* OpenMenu() const;

private:
    TMenuItem* Root;
};

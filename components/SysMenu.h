#pragma once

#include "platform/widgets/Component.h"
#include "platform/widgets/Messages.h"
#include "platform/windowmenu/SystemMenu.h"

#include <functional>
#include <stdexcept>

class TMenuItem;
class TPopupMenu;

// Raised when a component that needs a form as its owner has another owner, or none.
class EInvalidCast : public std::runtime_error {
public:
    EInvalidCast() : std::runtime_error("Invalid class typecast") {}
};

// Copies the top-level items of a popup menu into the window menu of the form that owns
// it; choosing a copy there clicks the popup item, as choosing it from the popup does.
// The copies are a snapshot: later changes to the popup are not carried over.
class TTormelSystemMenu : public TComponent {
public:
    explicit TTormelSystemMenu(TComponent* owner);
    ~TTormelSystemMenu() override;

    // Each setter, given a new value, stores it and inserts the visible items again; the
    // earlier copies stay. While a window's layout is read, Position comes first and the
    // popup menu once the whole window is read, so the items are inserted once.
    TPopupMenu* PopupMenu() const { return MirroredMenu; }
    void SetPopupMenu(TPopupMenu* value);
    // Where the first item goes in the window menu; -1 appends after the entries there.
    int Position() const { return InsertPosition; }
    void SetPosition(int value);

    void MirrorItems();
    void InsertMirrorItem(TMenuItem& item, TMenuHandle menu, int index);
    // Installed as the application's OnMessage by Loaded; calls the handler it replaced
    // first.
    void AppMessage(TMessage& msg, bool& handled);
    // Clicks the popup item whose command number is the low 16 bits of WParam, searching
    // the whole tree; true when one matched.
    bool ClickCommand(const TMessage& msg);

protected:
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    TPopupMenu* MirroredMenu = nullptr;
    int InsertPosition = -1;
    std::function<void(TMessage&, bool&)> SavedOnMessage;
    bool Hooked = false;
};

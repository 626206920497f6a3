#include "platform/widgets/Menus.h"

#include "platform/widgets/HeldInput.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <set>

namespace {

// Command numbers of the live items; a new item takes the lowest free one.
std::set<unsigned short>& UsedCommands() {
    static std::set<unsigned short> used;
    return used;
}

unsigned short AllocateCommand() {
    unsigned short number = 1;
    for (unsigned short used : UsedCommands()) {
        if (used != number) break;
        ++number;
    }
    UsedCommands().insert(number);
    return number;
}

void FillMenu(QMenu& menu, const TMenuItem& parent) {
    // Qt drops a separator at either end of a menu and runs of them; ours shows each one
    // its items have, the last item too.
    menu.setSeparatorsCollapsible(false);
    QActionGroup* radioGroup = nullptr;
    for (TMenuItem* item : parent.Items()) {
        if (!item->Visible) continue;
        if (item->IsLine()) {
            menu.addSeparator();
            continue;
        }
        const QString caption = QString::fromLatin1(item->Caption.c_str());
        if (!item->Items().empty()) {
            QMenu* sub = menu.addMenu(caption);
            sub->setEnabled(item->Enabled);
            FillMenu(*sub, *item);
            continue;
        }
        QAction* action = menu.addAction(caption);
        action->setEnabled(item->Enabled);
        // A radio item shows its mark, set or not: one of its group is always on.
        action->setCheckable(item->Checked || item->RadioItem);
        action->setChecked(item->Checked);
        if (item->RadioItem) {
            if (!radioGroup) {
                radioGroup = new QActionGroup(&menu);
                radioGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            }
            radioGroup->addAction(action);
        }
        if (item->Default) {
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
        // The chosen item runs once the menu has closed, never inside the menu's loop.
        QObject::connect(action, &QAction::triggered, &menu,
                         [item] { QueueCommand([item] { item->Click(); }); });
    }
}

QPointer<QMenu> OpenPopup;

} // namespace

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), CommandNumber(AllocateCommand()) {}

TMenuItem::~TMenuItem() {
    if (ParentItem) {
        auto& siblings = ParentItem->SubItems;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (TMenuItem* item : SubItems)
        item->ParentItem = nullptr;
    UsedCommands().erase(CommandNumber);
}

void TMenuItem::Add(TMenuItem* item) {
    item->ParentItem = this;
    SubItems.push_back(item);
}

void TMenuItem::Click() {
    if (Enabled && OnClick) OnClick();
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), Root(new TMenuItem(this)) {}

void TPopupMenu::Popup(int x, int y, bool fromKeyboard) {
    if (OpenPopup) OpenPopup->close();
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(QString::fromLatin1(AccessibleName.c_str()));
    FillMenu(*menu, *Root);
    OpenPopup = menu;
    menu->popup(QPoint(x, y));
    // Once the menu has shown and Qt has told of the window's activation that comes with it.
    if (fromKeyboard)
        QMetaObject::invokeMethod(
            menu,
            [menu] {
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                QCoreApplication::sendEvent(menu, &down);
            },
            Qt::QueuedConnection);
}

QMenu* TPopupMenu::OpenMenu() const {
    return OpenPopup;
}

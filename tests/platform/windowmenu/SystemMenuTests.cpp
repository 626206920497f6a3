/*
 * Exercises a Win32-style system menu on a TForm. GetSystemMenu hands out a TMenuHandle,
 * InsertMenuA and InsertMenuItemA add entries by position, and MenuEntries and MenuText read them
 * back; WM_SYSCOMMAND messages run the standard commands. The fixture installs the window menu
 * first and records every WM_SYSCOMMAND seen by TApplication::OnMessage, so PostAndWait can poll
 * for a command's arrival. Further cases cover the value GetVersion reports, ShortCutToText,
 * SubMenuHandle mirroring a TMenuItem tree, and the Alt+Space and tray-icon routes to the open
 * menu.
 */
#include "CapturingErrorBox.h"
#include "Eventually.h"
#include "SystemMenuText.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/Menus.h"
#include "platform/windowmenu/SystemMenu.h"
#include "platform/windowmenu/SystemMenuItems.h"
#include "platform/windowmenu/SystemMenuView.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// A fixed-size window with a minimise box and no maximise box, whose key handler records
// what reaches it.
class PlainForm : public TForm {
public:
    explicit PlainForm(TComponent* owner) : TForm(owner) {
        SetClientSize(200, 100);
        // Maximize is off, which is why Ma&ximize is greyed and SC_MAXIMIZE does nothing.
        SetBorderIcons({.SystemMenu = true, .Minimize = true, .Maximize = false});
    }
    void DoKeyPress(char& key) override { Pressed += key; }
    std::string Pressed;
};

struct WindowMenuFixture : testing::Test {
    TApplication TheApplication;
    CapturingErrorBox Errors;
    PlainForm* Form = nullptr;
    // The commands OnMessage saw, in order.
    std::vector<std::uintptr_t> Commands;

    WindowMenuFixture() {
        TheApplication.Initialize();
        TheApplication.CreateForm(Form);
        InstallWindowMenu(*Form);
        // The handler only records and leaves the bool untouched, so the command still has its
        // effect.
        TheApplication.OnMessage = [this](TMessage& message, bool&) {
            if (message.Msg == WM_SYSCOMMAND) Commands.push_back(message.WParam);
        };
    }

    void ShowForm() {
        Form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
    }
    void Post(unsigned command) { TheApplication.PostMessage(Form, {WM_SYSCOMMAND, command}); }
    void PostAndWait(unsigned command) {
        // Counting from the current size lets repeated posts each wait for their own arrival.
        const std::size_t seen = Commands.size();
        Post(command);
        ASSERT_TRUE(Eventually([&] { return Commands.size() == seen + 1; }));
    }
    TMenuHandle Menu() { return GetSystemMenu(Form, false); }
};

// Matches the exact text, ampersand and tab included; returns nullptr when no action matches.
QAction* ActionNamed(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (action->text() == text) return action;
    return nullptr;
}

TEST_F(WindowMenuFixture, StandardEntriesAreGreyedByTheWindowsState) {
    const TMenuHandle menu = Menu();
    EXPECT_NE(menu, TMenuHandle::None);
    EXPECT_EQ(Menu(), menu) << "one menu per window";
    // MenuText marks a greyed entry with a trailing ~, a sub-menu with >, and a separator as -.
    EXPECT_EQ(MenuText(menu), StandardText);

    ShowForm();
    Form->showMinimized();
    // Once the form is minimised, Restore is enabled, and Move, Size, Minimize and the unavailable
    // Maximize are greyed.
    EXPECT_EQ(MenuText(menu),
              (Lines{"&Restore", "&Move~", "&Size~", "Mi&nimize~", "Ma&ximize~", "-", "&Close"}));
}

TEST_F(WindowMenuFixture, InsertionsGoByPositionAndKeepWhatTheyAreGiven) {
    const TMenuHandle menu = Menu();
    TMenuItemInfo info;
    info.fMask = MIIM_TYPE | MIIM_STATE | MIIM_ID;
    info.fType = MFT_RADIOCHECK;
    info.fState = MFS_CHECKED | MFS_DEFAULT;
    info.wID = 40;
    info.dwTypeData = "First";
    // true means the position argument is an index, so 0 puts First before the standard entries.
    EXPECT_TRUE(InsertMenuItemA(menu, 0, true, info));
    info.dwTypeData = "Last";
    // Both -1 and an index past the end, 999 here, append.
    EXPECT_TRUE(InsertMenuItemA(menu, -1, true, info));
    EXPECT_TRUE(InsertMenuA(menu, 999, MF_BYPOSITION | MF_GRAYED, 41, "Past the end"));
    EXPECT_TRUE(InsertMenuA(menu, 2, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr));
    // Fields outside the mask are not taken.
    TMenuItemInfo idOnly;
    idOnly.fMask = MIIM_ID;
    idOnly.wID = 42;
    idOnly.fState = MFS_DISABLED;
    idOnly.dwTypeData = "ignored";
    EXPECT_TRUE(InsertMenuItemA(menu, 1, true, idOnly));

    const std::vector<TWindowMenuEntry> entries = MenuEntries(menu);
    // Five were added: First, Last, Past the end, the separator and the id-only entry.
    ASSERT_EQ(entries.size(), StandardText.size() + 5);
    EXPECT_EQ(entries[0], (TWindowMenuEntry{MFT_RADIOCHECK, MFS_CHECKED | MFS_DEFAULT, 40,
                                            TMenuHandle::None, "First"}));
    EXPECT_EQ(entries[1], (TWindowMenuEntry{0, 0, 42, TMenuHandle::None, ""}));
    // The separator went in at index 2 before the id-only entry went in at 1, which shifted it to
    // 3.
    EXPECT_EQ(MenuText(menu)[3], "-");
    EXPECT_EQ(entries[entries.size() - 2].Text, "Last");
    // MF_GRAYED from the flags shows up as the entry's state.
    EXPECT_EQ(entries.back(),
              (TWindowMenuEntry{0, MF_GRAYED, 41, TMenuHandle::None, "Past the end"}));
    EXPECT_EQ(MenuText(menu).back(), "Past the end~");
}

TEST_F(WindowMenuFixture, PopupEntriesAndRefusedInsertions) {
    const TMenuHandle menu = Menu();
    TComponent owner(nullptr);
    auto* parent = new TMenuItem(&owner);
    auto* child = new TMenuItem(&owner);
    child->Caption = "Child";
    parent->Add(child);
    const TMenuHandle sub = SubMenuHandle(*parent);

    // With MF_POPUP the id argument carries the sub-menu handle: the entry gets id 0 and that
    // handle as SubMenu, and MF_CHECKED becomes its state.
    EXPECT_TRUE(InsertMenuA(menu, 0, MF_BYPOSITION | MF_POPUP | MF_CHECKED,
                            static_cast<std::uintptr_t>(sub), "Parent"));
    EXPECT_EQ(MenuEntries(menu)[0], (TWindowMenuEntry{0, MF_CHECKED, 0, sub, "Parent"}));

    const std::size_t count = MenuEntries(menu).size();
    TMenuItemInfo info;
    info.fMask = MIIM_TYPE;
    // Each refusal returns false and leaves the count unchanged: lookup by command, an unknown
    // sub-menu handle, a TMenuItem's sub-menu as the target, and no menu at all.
    EXPECT_FALSE(InsertMenuItemA(menu, 0, false, info)) << "by command";
    EXPECT_FALSE(InsertMenuA(menu, 0, 0, 7, "by command"));
    EXPECT_FALSE(InsertMenuA(menu, 0, MF_BYPOSITION | MF_POPUP, 123456, "no such sub-menu"));
    EXPECT_FALSE(InsertMenuA(sub, 0, MF_BYPOSITION, 7, "into an item's own menu"));
    EXPECT_FALSE(InsertMenuA(TMenuHandle::None, 0, MF_BYPOSITION, 7, "no menu"));
    EXPECT_EQ(MenuEntries(menu).size(), count);
}

TEST_F(WindowMenuFixture, RevertingOrClosingTheWindowDropsItsMenu) {
    const TMenuHandle menu = Menu();
    ASSERT_TRUE(InsertMenuA(menu, 0, MF_BYPOSITION, 7, "Mine"));
    // Reverting returns None and empties the old handle, which then refuses inserts. The next
    // GetSystemMenu builds a fresh standard menu under a new handle.
    EXPECT_EQ(GetSystemMenu(Form, true), TMenuHandle::None);
    EXPECT_TRUE(MenuEntries(menu).empty());
    EXPECT_FALSE(InsertMenuA(menu, 0, MF_BYPOSITION, 7, "Mine"));
    const TMenuHandle fresh = Menu();
    EXPECT_NE(fresh, menu);
    EXPECT_EQ(MenuText(fresh), StandardText);

    // Deleting the form empties its current menu as well.
    delete Form;
    EXPECT_TRUE(MenuEntries(fresh).empty());
}

TEST(SystemMenuVersion, IsFourUnlessATestStandsInForAnotherSystem) {
    // The low byte is 4 by default. SetReportedVersion replaces the whole value, and 0 restores
    // the default.
    EXPECT_EQ(GetVersion() & 0xFF, 4u);
    SetReportedVersion(0x0A280003);
    EXPECT_EQ(GetVersion(), 0x0A280003u);
    SetReportedVersion(0);
    EXPECT_EQ(GetVersion() & 0xFF, 4u);
}

TEST_F(WindowMenuFixture, UnhandledStandardCommandsDoWhatTheySay) {
    ShowForm();
    PostAndWait(SC_MINIMIZE);
    EXPECT_TRUE(Form->isMinimized());
    PostAndWait(SC_RESTORE);
    EXPECT_FALSE(Form->isMinimized());
    EXPECT_TRUE(Form->isVisible());
    // Greyed for this window: nothing happens.
    PostAndWait(SC_MAXIMIZE);
    EXPECT_FALSE(Form->isMaximized());
    // The low four bits are the caller's.
    PostAndWait(SC_CLOSE | 0x3);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_TRUE(TheApplication.Terminated()) << "the main window closed";
}

TEST_F(WindowMenuFixture, MoveWithoutTheDesktopsMoveFollowsTheArrowKeys) {
    ShowForm();
    const QPoint start = Form->pos();
    // Each arrow key steps the window 8 pixels, so two rights and a down give (16, 8); Return
    // keeps the new place.
    PostAndWait(SC_MOVE);
    QTest::keyClick(Form, Qt::Key_Right);
    QTest::keyClick(Form, Qt::Key_Right);
    QTest::keyClick(Form, Qt::Key_Down);
    QTest::keyClick(Form, Qt::Key_Return);
    EXPECT_EQ(Form->pos(), start + QPoint(16, 8));
    QTest::keyClick(Form, '7');
    EXPECT_EQ(Form->pos(), start + QPoint(16, 8));
    EXPECT_EQ(Form->Pressed, "7") << "keys are the window's again once the move ends";

    // Escape ends this second move by restoring the position held before it, and the 8 typed
    // during the move never reaches the form.
    PostAndWait(SC_MOVE);
    QTest::keyClick(Form, Qt::Key_Left);
    QTest::keyClick(Form, '8');
    QTest::keyClick(Form, Qt::Key_Escape);
    EXPECT_EQ(Form->pos(), start + QPoint(16, 8)) << "Escape puts it back";
    EXPECT_EQ(Form->Pressed, "7");
}

TEST_F(WindowMenuFixture, AltSpaceShowsTheWindowMenuAndAChoicePostsItsId) {
    ShowForm();
    TComponent owner(nullptr);
    auto* parent = new TMenuItem(&owner);
    auto* child = new TMenuItem(&owner);
    child->Caption = "Child";
    child->ShortCut = scCtrl | 'K';
    parent->Add(child);
    ASSERT_TRUE(InsertMenuA(Menu(), 0, MF_BYPOSITION, 77, "Own"));
    ASSERT_TRUE(InsertMenuA(Menu(), 1, MF_BYPOSITION | MF_POPUP,
                            static_cast<std::uintptr_t>(SubMenuHandle(*parent)), "Parent"));

    QTest::keyClick(Form, Qt::Key_Space, Qt::AltModifier);
    QMenu* menu = OpenWindowMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(Eventually([&] { return menu->isVisible(); }));
    EXPECT_EQ(Form->Pressed, "") << "Alt+Space is the menu's alone";
    // The menu holds the two inserted entries plus the standard ones.
    EXPECT_EQ(menu->actions().size(), 2 + static_cast<int>(StandardText.size()));
    EXPECT_FALSE(ActionNamed(*menu, "&Restore")->isEnabled());
    EXPECT_TRUE(ActionNamed(*menu, "Mi&nimize")->isEnabled());

    QMenu* sub = ActionNamed(*menu, "Parent")->menu();
    ASSERT_TRUE(sub);
    // The child's label joins caption and shortcut text with a tab. Triggering it posts
    // WM_SYSCOMMAND with the item's Command id, then Own posts 77, in that order.
    ActionNamed(*sub, "Child\tCtrl+K")->trigger();
    ActionNamed(*menu, "Own")->trigger();
    ASSERT_TRUE(Eventually([&] {
        return Commands == (std::vector<std::uintptr_t>{child->Command(), 77});
    }));
    menu->close();
}

TEST_F(WindowMenuFixture, TheTrayIconsClicksBringTheWindowBackOrOpenItsMenu) {
    ShowForm();
    Form->showMinimized();
    // Trigger restores a minimised form. Context opens the window menu, whose entries post their
    // command as in the Alt+Space menu.
    TrayIconActivated(*Form, QSystemTrayIcon::Trigger);
    EXPECT_FALSE(Form->isMinimized());
    EXPECT_TRUE(Form->isVisible());

    TrayIconActivated(*Form, QSystemTrayIcon::Context);
    QMenu* menu = OpenWindowMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(Eventually([&] { return menu->isVisible(); }));
    ActionNamed(*menu, "Mi&nimize")->trigger();
    ASSERT_TRUE(Eventually([&] { return Commands == std::vector<std::uintptr_t>{SC_MINIMIZE}; }));
    EXPECT_TRUE(Form->isMinimized());
    menu->close();
}

TEST(ShortCutToText, NamesTheModifiersThenTheKey) {
    // scCtrl, scShift and scAlt combine with a key code. A code the function has no name for, 0xDE
    // here, yields an empty string even with Ctrl.
    const std::vector<std::pair<int, std::string>> cases = {
        {scCtrl | 'C', "Ctrl+C"},
        {scCtrl | scShift | 112, "Ctrl+Shift+F1"},
        {scAlt | 46, "Alt+Del"},
        {scShift | 135, "Shift+F24"},
        {'5', "5"},
        {13, "Enter"},
        {scCtrl | 0xDE, ""},
    };
    for (const auto& [shortCut, text] : cases)
        EXPECT_EQ(ShortCutToText(shortCut), text) << shortCut;
}

TEST(SubMenuHandle, ShowsTheVisibleSubItemsAsTheyAreAndGoesWithTheItem) {
    TComponent owner(nullptr);
    auto* parent = new TMenuItem(&owner);
    auto add = [&](TMenuItem& to, const std::string& caption) {
        auto* item = new TMenuItem(&owner);
        item->Caption = caption;
        to.Add(item);
        return item;
    };
    TMenuItem* first = add(*parent, "First");
    first->ShortCut = scCtrl | 'F';
    first->Enabled = false;
    add(*parent, "Hidden")->Visible = false;
    TMenuItem* nested = add(*parent, "Nested");
    nested->ShortCut = scCtrl | 'N';
    add(*nested, "Deep");
    add(*parent, "-");

    // Repeat calls return the same handle. Hidden items are left out, a disabled one gets ~, a
    // shortcut follows a tab, and an item with children shows > and has its own sub-menu handle.
    const TMenuHandle handle = SubMenuHandle(*parent);
    EXPECT_EQ(SubMenuHandle(*parent), handle);
    EXPECT_EQ(MenuText(handle), (Lines{"First\tCtrl+F~", "Nested>", "-"}));
    EXPECT_EQ(MenuEntries(handle)[0].Id, first->Command());
    EXPECT_EQ(MenuText(MenuEntries(handle)[1].SubMenu), (Lines{"Deep"}));

    // The handle reads the items live, so the rename and the cleared shortcut show at once.
    first->Caption = "Renamed";
    first->ShortCut = 0;
    EXPECT_EQ(MenuText(handle)[0], "Renamed~");

    // Deleting the parent empties the handle's entries.
    delete parent;
    EXPECT_TRUE(MenuEntries(handle).empty());
}

} // namespace

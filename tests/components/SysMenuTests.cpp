/*
 * Checks how a TTormelSystemMenu copies a popup menu's items into its window's system menu. It
 * covers where the copies go by Position and which command numbers and flags they carry under an
 * older or a newer reported version. It also covers shortcut text and sub-menus, what setting a
 * property again copies, and how the mirror hooks into and out of the application's message
 * handler. Each window is read through SysMenuForm, with the position set before the popup menu
 * unless a test sets them the other way round. The system menu is read back either as caption
 * lines or as whole entries.
 */
#include "CapturingErrorBox.h"
#include "SysMenuForm.h"
#include "SystemMenuText.h"

#include "components/SysMenu.h"
#include "platform/widgets/Application.h"
#include "platform/windowmenu/SystemMenuItems.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Separators ("-") are copied like any other item.
const Lines MainItems = {"Copy", "Paste", "-", "Help", "About", "-", "MakeNoise", "Be Silent", "-"};

Lines Join(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Stands in for a system of the given version while it lives.
struct ReportedVersion {
    // Sets the version back with 0 when it goes out of scope, so no later test sees it.
    explicit ReportedVersion(unsigned version) { SetReportedVersion(version); }
    ~ReportedVersion() { SetReportedVersion(0); }
};
constexpr unsigned OlderSystem = 0x0A280003; // major version 3 in the low byte
// Major version 4 in the low byte, read as the newer system.
constexpr unsigned NewerSystem = 0x00000004;

struct MirrorFixture : testing::Test {
    TApplication TheApplication;
    CapturingErrorBox Errors;

    MirrorFixture() { TheApplication.Initialize(); }

    // Reads a window with these top-level items and a mirror at position; adjust runs on
    // the items before the mirror is made.
    SysMenuForm* Load(
        const Lines& captions, int position,
        const SysMenuForm::Layout& adjust = [](SysMenuForm&) {}) {
        auto* form = new SysMenuForm(&TheApplication, [&](SysMenuForm& f) {
            for (const std::string& caption : captions)
                f.Add(caption);
            adjust(f);
            f.AddMirror(position);
            f.ResolveReferences();
        });
        form->AfterConstruction();
        return form;
    }
};

// Position 0 puts the items before the standard ones, -1 after them, and 3 after the third
// standard entry. A hidden item takes no line, but the items after it keep their index. With B
// hidden at 1, C lands at index 2, behind "&Restore~", which now stands at index 1.
TEST_F(MirrorFixture, ItemsGoWherePositionSaysAndHiddenOnesKeepTheirIndex) {
    struct Case {
        Lines Captions;
        int Position;
        int Hidden; // index of an item made invisible, or -1
        Lines Expected;
    };
    const std::vector<Case> cases = {
        {MainItems, 0, -1, Join(MainItems, StandardText)},
        {{"A", "B"}, -1, -1, Join(StandardText, {"A", "B"})},
        {{"A", "B", "C"},
         0,
         1,
         {"A", "&Restore~", "C", "&Move", "&Size~", "Mi&nimize", "Ma&ximize~", "-", "&Close"}},
        {{"A", "B"},
         3,
         -1,
         {"&Restore~", "&Move", "&Size~", "A", "B", "Mi&nimize", "Ma&ximize~", "-", "&Close"}},
    };
    for (const Case& c : cases) {
        SysMenuForm* form = Load(c.Captions, c.Position, [&](SysMenuForm& f) {
            // Hiding happens inside adjust, before the mirror is made.
            if (c.Hidden >= 0) f.Item(c.Hidden)->Visible = false;
        });
        EXPECT_EQ(MenuText(form->SystemMenu()), c.Expected) << "position " << c.Position;
    }
}

// The i-th copy's Id equals the i-th item's Command, separators included.
TEST_F(MirrorFixture, CopiesCarryTheItemsCommandNumbers) {
    SysMenuForm* form = Load(MainItems, 0);
    const std::vector<TWindowMenuEntry> entries = MenuEntries(form->SystemMenu());
    for (std::size_t i = 0; i < MainItems.size(); ++i)
        EXPECT_EQ(entries.at(i).Id, form->Item(i)->Command()) << i;
}

// Each item property becomes one entry's type or state flag. Under the older system the radio type
// and the default state are dropped, while a plain check stays.
TEST_F(MirrorFixture, ItemPropertiesBecomeFlagsByTheSystemsVersion) {
    auto adjust = [](SysMenuForm& f) {
        f.Item(1)->Enabled = false;
        f.Item(2)->Checked = true;
        f.Item(3)->RadioItem = true;
        f.Item(3)->Checked = true;
        f.Item(4)->Default = true;
        f.Item(5)->Break = TMenuBreak::mbBreak;
        f.Item(6)->Break = TMenuBreak::mbBarBreak;
    };
    const Lines captions = {"-", "Off", "Tick", "Dot", "Bold", "Column", "Bar", "Plain"};
    struct Flags {
        unsigned Type, State;
    };
    const std::vector<Flags> newer = {{MFT_SEPARATOR, 0},    {0, MFS_DISABLED},
                                      {0, MFS_CHECKED},      {MFT_RADIOCHECK, MFS_CHECKED},
                                      {0, MFS_DEFAULT},      {MFT_MENUBREAK, 0},
                                      {MFT_MENUBARBREAK, 0}, {0, 0}};
    // No radio marks and no default entries before major version 4.
    std::vector<Flags> older = newer;
    // Dot keeps its check but loses its radio type; Bold loses its default state.
    older[3] = {0, MFS_CHECKED};
    older[4] = {0, 0};

    for (const auto& [version, expected] :
         {std::pair{NewerSystem, newer}, std::pair{OlderSystem, older}}) {
        // The form is loaded while this version is in force, so its copies are made under it.
        ReportedVersion system(version);
        SysMenuForm* form = Load(captions, 0, adjust);
        const std::vector<TWindowMenuEntry> entries = MenuEntries(form->SystemMenu());
        for (std::size_t i = 0; i < captions.size(); ++i) {
            // Each entry is compared whole: type, state, the item's command, no sub-menu, and the
            // bare caption.
            const TWindowMenuEntry want{expected[i].Type, expected[i].State,
                                        form->Item(i)->Command(), TMenuHandle::None, captions[i]};
            EXPECT_EQ(entries.at(i), want) << std::hex << version << " " << captions[i];
        }
    }
}

// The shortcut follows the caption after a tab. More has sub-items, so it shows no shortcut, and
// its copy opens a sub-menu that holds only the visible Deep.
TEST_F(MirrorFixture, ShortcutTextAndSubMenusUnderBothVersions) {
    for (const unsigned version : {NewerSystem, OlderSystem}) {
        ReportedVersion system(version);
        TMenuItem* more = nullptr;
        SysMenuForm* form = Load({"Copy"}, 0, [&](SysMenuForm& f) {
            f.Item(0)->ShortCut = scCtrl | 'C';
            more = f.Add("More");
            more->ShortCut = scCtrl | 'M';
            f.Add("Deep", more)->ShortCut = scCtrl | 'D';
            f.Add("Gone", more)->Visible = false;
        });
        const std::vector<TWindowMenuEntry> entries = MenuEntries(form->SystemMenu());
        EXPECT_EQ(entries.at(0).Text, "Copy\tCtrl+C");
        EXPECT_EQ(entries.at(0).SubMenu, TMenuHandle::None);
        EXPECT_EQ(entries.at(1).Text, "More") << "an item with sub-items shows no shortcut";
        EXPECT_EQ(entries.at(1).SubMenu, SubMenuHandle(*more));
        EXPECT_EQ(MenuText(entries.at(1).SubMenu), Lines{"Deep\tCtrl+D"});
    }
}

// Setting the position or the popup menu to the value it already has copies nothing. A new
// position, here -1, inserts every item once more at that place. Clearing the popup menu removes
// no copy.
TEST_F(MirrorFixture, ANewValueInsertsTheItemsAgainAndTheSameValueNothing) {
    SysMenuForm* form = Load({"A", "B"}, 0);
    const Lines once = Join({"A", "B"}, StandardText);
    form->Mirror->SetPosition(0);
    form->Mirror->SetPopupMenu(form->Popup);
    EXPECT_EQ(MenuText(form->SystemMenu()), once);

    form->Mirror->SetPosition(-1);
    EXPECT_EQ(MenuText(form->SystemMenu()), Join(once, {"A", "B"}));
    form->Mirror->SetPopupMenu(nullptr);
    EXPECT_EQ(form->Mirror->PopupMenu(), nullptr);
    EXPECT_EQ(MenuText(form->SystemMenu()), Join(once, {"A", "B"})) << "nothing removed";

    // Read in the other order, the popup menu appends and the position inserts again.
    auto* reversed = new SysMenuForm(&TheApplication, [](SysMenuForm& f) {
        f.Add("A");
        f.Mirror = new TTormelSystemMenu(&f);
        f.ResolveReferences();
        f.Mirror->SetPosition(0);
    });
    reversed->AfterConstruction();
    // A appears at the top, from the position, and after the standard entries, from the popup
    // menu.
    EXPECT_EQ(MenuText(reversed->SystemMenu()), Join(Join({"A"}, StandardText), {"A"}));
}

// Both setters throw EInvalidCast when the owner is not a form or is null. The popup menu is still
// kept after its assignment has thrown.
TEST_F(MirrorFixture, AnOwnerThatIsNoFormFailsTheAssignment) {
    TComponent notAForm(nullptr);
    auto* popup = new TPopupMenu(&notAForm);
    for (TComponent* owner : {&notAForm, static_cast<TComponent*>(nullptr)}) {
        TTormelSystemMenu mirror(owner);
        EXPECT_THROW(mirror.SetPosition(0), EInvalidCast);
        EXPECT_EQ(mirror.Position(), 0);
        EXPECT_THROW(mirror.SetPopupMenu(popup), EInvalidCast);
        EXPECT_EQ(mirror.PopupMenu(), popup);
    }
}

// Deleting the popup menu clears the mirror's reference, after which the old command clicks
// nothing. Copies already in the system menu stay.
TEST_F(MirrorFixture, APopupMenuDestroyedFirstLeavesNoDanglingReference) {
    SysMenuForm* form = Load({"A"}, 0);
    const unsigned short command = form->Item(0)->Command();
    delete form->Popup;
    EXPECT_EQ(form->Mirror->PopupMenu(), nullptr);
    EXPECT_FALSE(form->Mirror->ClickCommand({WM_SYSCOMMAND, command}));
    EXPECT_EQ(MenuText(form->SystemMenu()).front(), "A") << "the copies stay";
    delete form;
}

// Loading makes the application's OnMessage the mirror's handler, which asks the earlier handler
// and then claims A's command. Deleting the form puts the earlier handler back, so the same
// message then goes unhandled, though it is still counted.
TEST_F(MirrorFixture, LoadingHooksTheMessageHandlerAndDestructionPutsTheOldOneBack) {
    int earlierCalls = 0;
    TheApplication.OnMessage = [&](TMessage&, bool&) { ++earlierCalls; };
    SysMenuForm* form = Load({"A"}, 0);

    // A mirror made in code is never loaded: it neither hooks in nor unhooks.
    delete new TTormelSystemMenu(form);
    TMessage message{WM_SYSCOMMAND, form->Item(0)->Command()};
    bool handled = false;
    TheApplication.OnMessage(message, handled);
    EXPECT_EQ(earlierCalls, 1);
    EXPECT_TRUE(handled);
    EXPECT_EQ(form->Clicked, Lines{"A"});

    // Deleting the form also deletes the mirror it owns, and that is what puts the earlier handler
    // back.
    delete form;
    handled = false;
    TheApplication.OnMessage(message, handled);
    EXPECT_EQ(earlierCalls, 2);
    EXPECT_FALSE(handled);
}

} // namespace

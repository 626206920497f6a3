/*
 * Drives a shown window whose mirror copies popup items into its window menu. Checks how system
 * commands reach the items' handlers: chosen from the opened window menu, posted as WM_SYSCOMMAND
 * messages, or passed through to the window. The item handlers and the earlier message handler log
 * into one list, so the order in which they ran can be compared. TakeLog empties that list between
 * steps.
 */
#include "CapturingErrorBox.h"
#include "Eventually.h"
#include "SysMenuForm.h"

#include "platform/widgets/Application.h"
#include "platform/windowmenu/SystemMenu.h"
#include "platform/windowmenu/SystemMenuView.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Finds an action by its exact text. Returns null when the menu is null or no action has that
// text, which callers assert on before using it.
QAction* ActionNamed(QMenu* menu, const std::string& text) {
    if (menu)
        for (QAction* action : menu->actions())
            if (action->text().toStdString() == text) return action;
    return nullptr;
}

// A shown window whose mirror copies Copy, Paste, Help, a hidden item and More (with a
// nested sub-item) to the top of its window menu. OnMessage logs into the same list as the
// item handlers, ahead of the mirror.
struct MessageFixture : testing::Test {
    TApplication TheApplication;
    CapturingErrorBox Errors;
    SysMenuForm* Form = nullptr;
    TMenuItem* Hidden = nullptr;
    TMenuItem* Deeper = nullptr;
    // Commands the handler installed before the mirror claims for itself.
    std::vector<unsigned> TakenEarlier;

    MessageFixture() {
        TheApplication.Initialize();
        // Logs on every message, then claims it when its command is in TakenEarlier. Once handled
        // is true, it stays true.
        TheApplication.OnMessage = [this](TMessage& message, bool& handled) {
            Form->Clicked.push_back("earlier");
            for (unsigned taken : TakenEarlier)
                handled = handled || message.WParam == taken;
        };
        Form = new SysMenuForm(&TheApplication, [this](SysMenuForm& f) {
            for (const char* caption : {"Copy", "Paste", "Help"})
                f.Add(caption);
            Hidden = f.Add("Hidden");
            Hidden->Visible = false;
            // Deeper lies two levels below More, with Deep between them.
            Deeper = f.Add("Deeper", f.Add("Deep", f.Add("More")));
            f.AddMirror(0);
            f.ResolveReferences();
        });
        Form->AfterConstruction();
        InstallWindowMenu(*Form);
        Form->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form));
    }

    // Posts a system command and waits until the window has it.
    void Post(std::uintptr_t command) {
        // Counting from the log's current length lets the wait work whatever is already in it. The
        // earlier handler logs on every message, so Post returns even when no item runs.
        const std::size_t seen = Form->Clicked.size();
        TheApplication.PostMessage(Form, {WM_SYSCOMMAND, command});
        ASSERT_TRUE(Eventually([&] { return Form->Clicked.size() > seen; }));
    }
    Lines TakeLog() { return std::exchange(Form->Clicked, {}); }
};

TEST_F(MessageFixture, AnItemChosenFromTheWindowMenuRunsTheSameHandlerAsFromThePopup) {
    for (const std::string caption : {"Copy", "Paste", "Help"}) {
        // Alt+Space opens the window menu, and the copy is then picked by its caption.
        QTest::keyClick(Form, Qt::Key_Space, Qt::AltModifier);
        QAction* action = ActionNamed(OpenWindowMenu(), caption);
        ASSERT_TRUE(action) << caption;
        action->trigger();
        OpenWindowMenu()->close();
        // The handler has not necessarily run when trigger returns, so the log is polled until it
        // holds the earlier handler's line and the item's.
        ASSERT_TRUE(Eventually([&] { return Form->Clicked == (Lines{"earlier", caption}); }));
        TakeLog();
    }

    // Chosen from the popup menu itself, the item runs without the earlier handler being asked:
    // only "Help" is logged.
    Form->Popup->Popup(0, 0);
    QAction* help = ActionNamed(Form->Popup->OpenMenu(), "Help");
    ASSERT_TRUE(help);
    help->trigger();
    Form->Popup->OpenMenu()->close();
    ASSERT_TRUE(Eventually([&] { return Form->Clicked == Lines{"Help"}; }));
}

TEST_F(MessageFixture, TheSearchReachesNestedAndHiddenItemsOnTheLow16BitsOnly) {
    // The high 16 bits, 0xABCD, are ignored, and Deeper is still found two levels down. A hidden
    // item is found too, while a number no item has, such as 0xFFFE, clicks nothing.
    Post(0xABCD0000u | Deeper->Command());
    EXPECT_EQ(TakeLog(), (Lines{"earlier", "Deeper"}));
    Post(Hidden->Command());
    EXPECT_EQ(TakeLog(), (Lines{"earlier", "Hidden"}));
    EXPECT_FALSE(Form->Mirror->ClickCommand({WM_SYSCOMMAND, 0xFFFE}));

    // Only system commands are looked up.
    TMessage other{WM_SYSCOMMAND + 1, Deeper->Command()};
    bool handled = false;
    // The mirror's handler, called directly, still logs "earlier", so it asks the earlier handler
    // even when the message is not a system command.
    Form->Mirror->AppMessage(other, handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(TakeLog(), Lines{"earlier"});
}

TEST_F(MessageFixture, AStandardCommandPassesThroughToTheWindow) {
    // SC_MINIMIZE is no item's command, so only the earlier handler logs and the window itself
    // minimises.
    Post(SC_MINIMIZE);
    EXPECT_EQ(TakeLog(), Lines{"earlier"});
    EXPECT_TRUE(Form->isMinimized());
}

TEST_F(MessageFixture, TheHandlerInstalledBeforeIsAskedFirstAndCanKeepTheMessage) {
    // Paste (item 1) is claimed by the earlier handler, so its own handler never runs. Help (item
    // 2) runs once the earlier handler has been asked.
    TakenEarlier = {Form->Item(1)->Command()};
    Post(Form->Item(1)->Command());
    Post(Form->Item(2)->Command());
    EXPECT_EQ(TakeLog(), (Lines{"earlier", "earlier", "Help"}));
}

} // namespace

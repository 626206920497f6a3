/*
 * Drives a shown TForm subclass with synthetic keys, clicks and wheel events, and checks what
 * reaches its overridable handlers through a text Log. Caption letters are shown to click an
 * enabled, visible button and swallow the key press. Wheel rotation is counted in whole notches, a
 * right click on a child button reaches the form's context menu, and a throwing handler lands in
 * the error box. The fixture initialises the application, creates and shows the form, then waits
 * for it to be exposed before any test sends input.
 */
#include "CapturingErrorBox.h"
#include "Eventually.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/SpeedButton.h"

#include <QContextMenuEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// A form with two captioned buttons that records what reaches its own handlers.
class KeyForm : public TForm {
public:
    explicit KeyForm(TComponent* owner) : TForm(owner) {
        SetClientSize(200, 100);
        Store = AddButton("&Store", 10);
        Hidden = AddButton("&Hidden", 50);
        // Hidden stays a child but is not visible, so its letter H falls through to DoKeyPress.
        Hidden->hide();
    }

    TSpeedButton* AddButton(const std::string& caption, int left) {
        auto* button = new TSpeedButton(this);
        button->SetBounds(left, 10, 30, 30);
        button->SetCaption(caption);
        // The captured caption, ampersand included, tags each click in Log.
        button->OnClick = [this, caption] { Log += "click:" + caption + " "; };
        return button;
    }

    void DoKeyDown(int& key, TShiftState shift) override {
        Log += "down:" + std::to_string(key) + (shift.Alt ? "+alt" : "") + " ";
    }
    void DoKeyPress(char& key) override { Log += std::string("press:") + key + " "; }
    void DoMouseWheelDown(bool&) override { Log += "wheeldown "; }
    void DoMouseWheelUp(bool&) override { Log += "wheelup "; }
    void contextMenuEvent(QContextMenuEvent* event) override {
        MenuRequests.push_back(event->globalPos());
    }

    TSpeedButton* Store;
    TSpeedButton* Hidden;
    std::string Log;
    // Where the form's right-click menu was asked for.
    std::vector<QPoint> MenuRequests;
};

struct FormFixture : testing::Test {
    TApplication TheApplication;
    CapturingErrorBox Errors;
    KeyForm* Form = nullptr;

    FormFixture() {
        TheApplication.Initialize();
        TheApplication.CreateForm(Form);
        Form->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form));
    }

    // Returns the log and empties it, so each check sees only what the input since the last call
    // produced.
    std::string TakeLog() { return std::exchange(Form->Log, ""); }
};

TEST_F(FormFixture, CaptionLettersClickTheirButtonInEitherCaseAndGoNoFurther) {
    struct Case {
        char Key;
        Qt::KeyboardModifiers Modifiers;
        std::string Log;
    };
    // The logged key code is the upper-case letter's code whatever case is typed: 83 for s, 72 for
    // h. With Alt held, an unclaimed letter gets no press entry.
    const std::vector<Case> cases = {
        {'s', Qt::NoModifier, "down:83 click:&Store "},
        {'S', Qt::ShiftModifier, "down:83 click:&Store "},
        {'s', Qt::AltModifier, "down:83+alt click:&Store "},
        // A hidden button's letter is not taken.
        {'h', Qt::NoModifier, "down:72 press:h "},
        {'h', Qt::AltModifier, "down:72+alt "},
        {'7', Qt::NoModifier, "down:55 press:7 "},
    };
    for (const Case& c : cases) {
        QTest::keyClick(Form, c.Key, c.Modifiers);
        EXPECT_EQ(TakeLog(), c.Log) << c.Key << " " << int(c.Modifiers);
    }
}

TEST_F(FormFixture, DisabledButtonsLeaveTheirLetterToTheKeyHandler) {
    Form->Store->setEnabled(false);
    QTest::keyClick(Form, 's');
    EXPECT_EQ(TakeLog(), "down:83 press:s ");
}

TEST_F(FormFixture, FunctionKeysArriveAsKeyDownOnly) {
    QTest::keyClick(Form, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(TakeLog(), "down:112 ");
    QTest::keyClick(Form, Qt::Key_Escape);
    // Escape gets both entries, its press as byte 0x1B, while Return gets only a press of carriage
    // return.
    EXPECT_EQ(TakeLog(), std::string("down:27 press:\x1b "));
    QTest::keyClick(Form, Qt::Key_Return);
    EXPECT_EQ(TakeLog(), "press:\r ");
}

TEST_F(FormFixture, OneWheelEventPerNotchOfAccumulatedRotation) {
    auto turn = [&](int delta) {
        QWheelEvent event(QPointF(50, 50), Form->mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Form, &event);
    };
    // Each 40 adds to a running total, and the third makes 120, one notch, which gives one
    // wheelup. The later -360 is three notches down.
    turn(40);
    turn(40);
    EXPECT_EQ(TakeLog(), "");
    turn(40);
    EXPECT_EQ(TakeLog(), "wheelup ");
    turn(-360);
    EXPECT_EQ(TakeLog(), "wheeldown wheeldown wheeldown ");
}

TEST_F(FormFixture, ClickingAButtonRunsItsHandlerOnce) {
    QTest::mouseClick(Form->Store, Qt::LeftButton);
    EXPECT_EQ(TakeLog(), "click:&Store ");
    // Pressed on the button, released off it: no click.
    QTest::mousePress(Form->Store, Qt::LeftButton);
    QTest::mouseRelease(Form->Store, Qt::LeftButton, {}, QPoint(100, 80));
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(FormFixture, RightClickOnAButtonAsksTheFormForItsMenuAndClicksNothing) {
    const QPoint onButton = Form->Store->geometry().center();
    QTest::mouseClick(Form->windowHandle(), Qt::RightButton, {}, onButton);
    // The menu request may arrive later than the click, so the test polls for it.
    ASSERT_TRUE(Eventually([&] { return !Form->MenuRequests.empty(); }));
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(Form->MenuRequests, std::vector<QPoint>{Form->mapToGlobal(onButton)});
}

TEST_F(FormFixture, FailuresInHandlersGoToTheErrorBox) {
    Form->Store->OnClick = [] { throw std::runtime_error("Cannot open clipboard"); };
    QTest::keyClick(Form, 's');
    ASSERT_EQ(Errors.Shown.size(), 1u);
    EXPECT_EQ(Errors.Shown[0].Message, "Cannot open clipboard.");
}

} // namespace

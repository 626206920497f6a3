/*
 * Checks a TLine's properties: its defaults, the rule that a head holds the pen width at one, and
 * which setters repaint the line. The repaint tests use a shown window. They conclude that no
 * repaint came only once a second line's repaint, asked for after the change, has arrived, rather
 * than after a fixed delay.
 */
#include "CapturingErrorBox.h"
#include "PaintCounter.h"

#include "components/line.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Form.h"

#include <QEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using enum TLineDirection;

TEST(LineProperties, AFreshLineIsA65By4BlackHorizontalStrokeWithoutHeads) {
    TForm form(nullptr);
    const TLine line(&form);
    EXPECT_EQ(line.Width(), 65);
    EXPECT_EQ(line.Height(), 4);
    EXPECT_EQ(line.Direction(), drLeftRight);
    EXPECT_EQ(line.LineColor(), clBlack);
    EXPECT_EQ(line.ArrowColor(), clBlack);
    EXPECT_EQ(line.LineWidth(), 1);
    EXPECT_FALSE(line.Arrow1());
    EXPECT_FALSE(line.Arrow2());
    EXPECT_EQ(line.ArrowFactor(), 3);
    // A line never takes the keyboard focus.
    EXPECT_EQ(line.focusPolicy(), Qt::NoFocus);
}

// Both head setters are called through member pointers, so the same steps run for the near and the
// far head. Each round ends with the width at 5. The later negative value leaves that 5 in place,
// and 0 is accepted.
TEST(LineProperties, AnArrowHeadForcesAndKeepsTheWidthAtOne) {
    TForm form(nullptr);
    TLine line(&form);
    for (auto setArrow : {&TLine::SetArrow1, &TLine::SetArrow2}) {
        line.SetLineWidth(3);
        ASSERT_EQ(line.LineWidth(), 3);
        (line.*setArrow)(true);
        EXPECT_EQ(line.LineWidth(), 1) << "switching a head on";
        line.SetLineWidth(5);
        EXPECT_EQ(line.LineWidth(), 1) << "while a head is on";
        (line.*setArrow)(false);
        EXPECT_EQ(line.LineWidth(), 1) << "switching it off keeps the width";
        line.SetLineWidth(5);
        EXPECT_EQ(line.LineWidth(), 5) << "without heads any width goes";
    }
    line.SetLineWidth(-2);
    EXPECT_EQ(line.LineWidth(), 5) << "a negative width is ignored";
    line.SetLineWidth(0);
    EXPECT_EQ(line.LineWidth(), 0);
}

struct LineRepaint : testing::Test {
    TApplication TheApplication;
    CapturingErrorBox Errors;
    TForm* Form = nullptr;
    TLine* Line = nullptr;
    // A second line far from the first: its repaint shows that the first one's would have
    // come in the same pass.
    TLine* Witness = nullptr;

    LineRepaint() {
        TheApplication.Initialize();
        TheApplication.CreateForm(Form);
        Form->SetClientSize(200, 200);
        Line = new TLine(Form);
        Witness = new TLine(Form);
        Witness->SetBounds(100, 150, 65, 4);
        Form->Show();
        // Paints can be counted only once the window is on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form));
    }

    // Whether the line was repainted by the time the event loop has run once more.
    bool Repainted(const std::function<void()>& change) {
        // The counters are made before the change, so paints from earlier changes are not counted.
        PaintCounter line(Line), witness(Witness);
        change();
        Witness->update();
        // If the witness never paints within five seconds, the test fails rather than reading a
        // missing paint as no repaint asked for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return witness.Paints > 0; }, 5000));
        return line.Paints > 0;
    }
};

// Rows run in order, and each Other stays in force afterwards, so a later Same must match what the
// earlier rows left. After Arrow1 turns a head on, the width is back at one, which the last two
// rows' Same rely on.
TEST_F(LineRepaint, OnlyAChangedValueRepaints) {
    struct Change {
        const char* Property;
        std::function<void()> Same, Other;
    };
    const std::vector<Change> changes = {
        {"Direction", [&] { Line->SetDirection(drLeftRight); },
         [&] { Line->SetDirection(drUpDown); }},
        {"LineColor", [&] { Line->SetLineColor(clBlack); },
         [&] { Line->SetLineColor(RGBColor(255, 0, 0)); }},
        {"ArrowColor", [&] { Line->SetArrowColor(clBlack); },
         [&] { Line->SetArrowColor(RGBColor(0, 255, 0)); }},
        {"LineWidth", [&] { Line->SetLineWidth(1); }, [&] { Line->SetLineWidth(2); }},
        {"Arrow1", [&] { Line->SetArrow1(false); }, [&] { Line->SetArrow1(true); }},
        {"Arrow2", [&] { Line->SetArrow2(false); }, [&] { Line->SetArrow2(true); }},
        {"ArrowFactor", [&] { Line->SetArrowFactor(3); }, [&] { Line->SetArrowFactor(5); }},
        // With a head on, asking for another width still repaints though the width stays.
        {"LineWidth under a head", [&] { Line->SetLineWidth(1); }, [&] { Line->SetLineWidth(7); }},
        {"negative LineWidth", [&] { Line->SetLineWidth(1); }, [&] { Line->SetLineWidth(-1); }},
    };
    // Same goes first, since Other changes the value Same has to match.
    for (const Change& change : changes) {
        EXPECT_FALSE(Repainted(change.Same)) << change.Property << " set to its value";
        EXPECT_TRUE(Repainted(change.Other)) << change.Property << " changed";
    }
    // No error box was shown during any of the changes.
    EXPECT_TRUE(Errors.Shown.empty());
}

} // namespace

/*
 * Tests how failures reach the error box. applicationTitle derives the title from a program path,
 * and errorBoxText decides whether a message gains a full stop. The fixture installs a failure
 * handler that sends what dispatch and dispatchPainting catch to a capturing box, and removes it
 * again on teardown. A painting failure is shown only after its paint event has returned, and only
 * once until a paint succeeds.
 */
#include "CapturingErrorBox.h"
#include "Eventually.h"

#include "runtime/Dispatch.h"
#include "ui/ErrorBox.h"

#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The title is cut from the file name at its first point, and its first letter keeps its case. For
// example, "/opt/OSTAVIN.EXE" gives "OSTAVIN", which becomes "Ostavin", and "/x/mIXed" gives "m"
// followed by "ixed".
TEST(ApplicationTitle, IsTheFileNameUpToItsFirstPointWithTheRestInLowerCase) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/usr/bin/ostavin", "ostavin"}, {"/opt/OSTAVIN.EXE", "Ostavin"},
        {"My.Calc.bin", "My"},           {"/x/a", "a"},
        {"/x/mIXed", "mixed"},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(applicationTitle(path), title) << path;
}

// In ASCII, digits and letters sort after '.', so '7' gains a stop. '-' and '\'' sort before it
// and gain none, as does '.' itself. An empty message stays empty.
TEST(ErrorBoxText, AddsAFullStopAfterACharacterThatSortsAfterPoint) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Floating point overflow", "Floating point overflow."},
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Ends with a digit 7", "Ends with a digit 7."},
        {"Already ends.", "Already ends."},
        {"Ends in a dash -", "Ends in a dash -"},
        {"Quoted '", "Quoted '"},
        {"", ""},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(errorBoxText(message), shown) << message;
}

// Failures go to the error box as the program reports them.
struct FailureFixture : testing::Test {
    CapturingErrorBox errors;
    FailureFixture() {
        setFailureHandler(
            [this](const std::exception& error) { showFailure(errors, nullptr, error.what()); });
    }
    // Clearing the handler keeps later tests from reaching this fixture's destroyed errors member.
    ~FailureFixture() override { setFailureHandler(nullptr); }
};

TEST_F(FailureFixture, DispatchShowsAFailureTitledWithTheProgramName) {
    dispatch([] { throw std::runtime_error("Floating point overflow"); });
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0].title,
              applicationTitle(QCoreApplication::applicationFilePath().toStdString()));
    EXPECT_EQ(errors.shown[0].message, "Floating point overflow.");

    // A thrown int, which is not a std::exception, still reaches the box as a second entry.
    dispatch([] { throw 42; });
    EXPECT_EQ(errors.shown.size(), 2u);
}

// A widget whose painting fails while told to.
class FailingPaint : public QWidget {
public:
    bool failing = true;

protected:
    void paintEvent(QPaintEvent*) override {
        dispatchPainting(*this, [this] {
            if (failing) throw std::runtime_error("Painting failed");
        });
    }
};

TEST_F(FailureFixture, APaintingFailureShowsAfterThePaintOnceUntilItPaintsAgain) {
    FailingPaint widget;
    widget.resize(20, 20);
    widget.grab(); // paints at once
    EXPECT_TRUE(errors.shown.empty()) << "shown before the paint event was over";
    // grab paints synchronously, so an empty box right after it and one entry later show that the
    // report is deferred past the paint.
    ASSERT_TRUE(eventually([&] { return errors.shown.size() == 1; }));
    EXPECT_EQ(errors.shown[0].message, "Painting failed.");

    widget.grab(); // failing still: told once already
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.shown.size(), 1u);

    // A single successful paint in between rearms the report, so the next failing paint shows it
    // again.
    widget.failing = false;
    widget.grab();
    widget.failing = true;
    widget.grab();
    EXPECT_TRUE(eventually([&] { return errors.shown.size() == 2; }));
}

} // namespace

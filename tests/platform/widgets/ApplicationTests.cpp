/*
 * Tests how the application derives its title from the program's file path, and how an error
 * message is finished with a full stop. With a TApplication initialised and error boxes captured,
 * it checks that Dispatch reports both std and non-std exceptions, and that the run loop ends only
 * when the first form created is closed.
 */
#include "CapturingErrorBox.h"
#include "Eventually.h"

#include "platform/widgets/Application.h"
#include "platform/widgets/Dispatch.h"
#include "platform/widgets/Form.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The title keeps the file name up to its first '.', with its first letter left as it is and the
// rest lowercased, so "OSTAVIN.EXE" gives "Ostavin".
TEST(ApplicationTitle, IsTheFileNameUpToItsFirstPointWithTheRestInLowerCase) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/usr/bin/ostavin", "ostavin"}, {"/opt/OSTAVIN.EXE", "Ostavin"},
        {"My.Calc.bin", "My"},           {"/x/a", "a"},
        {"/x/mIXed", "mixed"},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(ApplicationTitle(path), title) << path;
}

// A stop is added only after a character ordering above '.'. '-' and '\'' order below it, so those
// messages are left alone, and an empty message stays empty.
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
        EXPECT_EQ(ErrorBoxText(message), shown) << message;
}

struct ApplicationFixture : testing::Test {
    TApplication TheApplication;
    CapturingErrorBox Errors;
    // Each test starts with an initialised application whose error boxes are recorded in Errors
    // instead of shown.
    ApplicationFixture() { TheApplication.Initialize(); }
};

TEST_F(ApplicationFixture, DispatchShowsAFailureTitledWithTheProgramName) {
    Dispatch([] { throw std::runtime_error("Floating point overflow"); });
    ASSERT_EQ(Errors.Shown.size(), 1u);
    EXPECT_EQ(Errors.Shown[0].Title,
              ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
    EXPECT_EQ(Errors.Shown[0].Message, "Floating point overflow.");

    // A thrown value that is not a std exception is reported too.
    Dispatch([] { throw 42; });
    EXPECT_EQ(Errors.Shown.size(), 2u);
}

TEST_F(ApplicationFixture, ClosingTheMainFormEndsTheLoopButClosingAnotherDoesNot) {
    TForm* main = nullptr;
    TForm* other = nullptr;
    // The first form created is the main form.
    TheApplication.CreateForm(main);
    TheApplication.CreateForm(other);
    QTimer::singleShot(0, [&] {
        other->show();
        other->close();
        EXPECT_FALSE(TheApplication.Terminated());
        main->close();
    });
    // Should the close not end the loop, this does, and the test fails.
    QTimer::singleShot(5000, qApp, &QCoreApplication::quit);
    TheApplication.Run();
    EXPECT_TRUE(TheApplication.Terminated());
}

} // namespace

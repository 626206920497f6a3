#include "MainWindowFixture.h"

#include "engine/State.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

namespace {

// The examples of the README's "Using it" section, one table row each:
//   | `2 + 3 * 4 =` | 24 | ... |
//   | `1 + 1 +`, then `1 +` 60 times, then `5 =` | 66 | ... |
//   | `v +` with `12↵` on the clipboard | error `'12↵' is ...` | ... |
// Keys are typed as written, spaces left out; ↵ stands for a line break.
struct ReadmeExample {
    std::string Row;
    std::string Keys;
    std::optional<std::string> Clipboard;
    std::string Display;              // when no error is expected
    std::optional<std::string> Error; // the error box's message
};

void PrintTo(const ReadmeExample& example, std::ostream* out) {
    *out << example.Row;
}

const std::string LineBreakSign = "\u21b5";

std::string WithLineBreaks(std::string text) {
    for (std::size_t at; (at = text.find(LineBreakSign)) != std::string::npos;)
        text.replace(at, LineBreakSign.size(), "\n");
    return text;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream stream(row.substr(1));
    for (std::string cell; std::getline(stream, cell, '|');)
        cells.push_back(Trimmed(cell));
    return cells;
}

ReadmeExample ParseRow(const std::string& row) {
    const std::vector<std::string> cells = Cells(row);
    ReadmeExample example{row, {}, {}, {}, {}};
    if (cells.size() < 2) return example;
    static const std::regex group("(with )?`([^`]*)`( ([0-9]+) times)?");
    for (std::sregex_iterator it(cells[0].begin(), cells[0].end(), group), end; it != end; ++it) {
        const std::smatch& match = *it;
        if (match[1].matched) {
            example.Clipboard = WithLineBreaks(match[2]);
            continue;
        }
        const int times = match[3].matched ? std::stoi(match[4]) : 1;
        for (int i = 0; i < times; ++i)
            for (char key : match[2].str())
                if (key != ' ') example.Keys += key;
    }
    static const std::regex error("^error `([^`]*)`$");
    std::smatch match;
    if (std::regex_match(cells[1], match, error))
        example.Error = WithLineBreaks(match[1]);
    else
        example.Display = cells[1];
    return example;
}

std::vector<ReadmeExample> ReadmeExamples() {
    std::ifstream readme(OSTAVIN_README);
    std::vector<ReadmeExample> examples;
    bool inSection = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("## "))
            inSection = line == "## Using it";
        else if (inSection && line.starts_with("| `"))
            examples.push_back(ParseRow(line));
    }
    return examples;
}

void Type(char c) {
    const int key = c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a') : c;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(c)));
    QApplication::sendEvent(Form1, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(c)));
    QApplication::sendEvent(Form1, &release);
}

TEST(ReadmeExamples, TheUsingItSectionHasItsTableOfExamples) {
    const std::vector<ReadmeExample> examples = ReadmeExamples();
    ASSERT_FALSE(examples.empty()) << "no examples read from " << OSTAVIN_README;
    for (const ReadmeExample& example : examples) {
        EXPECT_FALSE(example.Keys.empty()) << example.Row;
        EXPECT_TRUE(example.Error || !example.Display.empty()) << example.Row;
    }
    // The notation itself: repetition, the clipboard, a line break, an error.
    const ReadmeExample chain = ParseRow("| `1 +`, then `2 *` 3 times, then `=` | 9 | |");
    EXPECT_EQ(chain.Keys, "1+2*2*2*=");
    const ReadmeExample paste =
        ParseRow("| `v +` with `1\u21b5` on the clipboard | error `'1\u21b5'` |");
    EXPECT_EQ(paste.Keys, "v+");
    EXPECT_EQ(paste.Clipboard, "1\n");
    EXPECT_EQ(paste.Error, "'1\n'");
}

class ReadmeExampleTest : public MainWindowFixture,
                          public testing::WithParamInterface<ReadmeExample> {};

TEST_P(ReadmeExampleTest, TypedIntoTheCalculatorShowsWhatTheReadmeSays) {
    const ReadmeExample& example = GetParam();
    if (example.Clipboard)
        QGuiApplication::clipboard()->setText(QString::fromLatin1(example.Clipboard->c_str()));
    for (char key : example.Keys)
        Type(key);
    if (example.Error) {
        ASSERT_EQ(Errors.Shown.size(), 1u);
        EXPECT_EQ(Errors.Shown[0].Message, *example.Error);
    } else {
        EXPECT_TRUE(Errors.Shown.empty());
        EXPECT_EQ(DisplayText, example.Display);
    }
}

INSTANTIATE_TEST_SUITE_P(UsingIt, ReadmeExampleTest, testing::ValuesIn(ReadmeExamples()));

} // namespace

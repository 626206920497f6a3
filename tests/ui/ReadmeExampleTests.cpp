#include "MainWindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <sstream>
#include <utility>

namespace {

// The examples of the README's "Using it" section, one table row each:
//   | `2 + 3 * 4 =` | 24 | ... |
//   | `1 + 1 +`, then `1 +` 60 times, then `5 =` | 66 | ... |
//   | `v +` with `12↵` on the clipboard | error `'12↵' is ...` | ... |
// Keys are typed as written, spaces left out; ↵ stands for a line break.
struct ReadmeExample {
    std::string row;
    std::string keys;
    std::optional<std::string> clipboard;
    std::string display;              // when no error is expected
    std::optional<std::string> error; // the error box's message
};

void PrintTo(const ReadmeExample& example, std::ostream* out) {
    *out << example.row;
}

const std::string LineBreakSign = "\u21b5";

std::string withLineBreaks(std::string text) {
    for (std::size_t at; (at = text.find(LineBreakSign)) != std::string::npos;)
        text.replace(at, LineBreakSign.size(), "\n");
    return text;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream stream(row.substr(1));
    for (std::string cell; std::getline(stream, cell, '|');)
        cells.push_back(trimmed(cell));
    return cells;
}

ReadmeExample parseRow(const std::string& row) {
    const std::vector<std::string> columns = cells(row);
    ReadmeExample example{row, {}, {}, {}, {}};
    if (columns.size() < 2) return example;
    static const std::regex group("(with )?`([^`]*)`( ([0-9]+) times)?");
    for (std::sregex_iterator it(columns[0].begin(), columns[0].end(), group), end; it != end;
         ++it) {
        const std::smatch& match = *it;
        if (match[1].matched) {
            example.clipboard = withLineBreaks(match[2]);
            continue;
        }
        const int times = match[3].matched ? std::stoi(match[4]) : 1;
        for (int i = 0; i < times; ++i)
            for (char key : match[2].str())
                if (key != ' ') example.keys += key;
    }
    static const std::regex error("^error `([^`]*)`$");
    std::smatch match;
    if (std::regex_match(columns[1], match, error))
        example.error = withLineBreaks(match[1]);
    else
        example.display = columns[1];
    return example;
}

std::vector<ReadmeExample> readmeExamples() {
    std::ifstream readme(OSTAVIN_README);
    std::vector<ReadmeExample> examples;
    bool inSection = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("## "))
            inSection = line == "## Using it";
        else if (inSection && line.starts_with("| `"))
            examples.push_back(parseRow(line));
    }
    return examples;
}

std::string readAll(const char* path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Examples quoted from another document: the keys and what the display shows, each written
// as in the README's table.
std::vector<ReadmeExample> quoted(const std::string& text, const std::regex& example) {
    std::vector<ReadmeExample> examples;
    for (std::sregex_iterator it(text.begin(), text.end(), example), end; it != end; ++it) {
        ReadmeExample quoted = parseRow("| `" + (*it)[1].str() + "` | " + (*it)[2].str() + " |");
        quoted.row = "`" + (*it)[1].str() + "` shows " + (*it)[2].str();
        examples.push_back(quoted);
    }
    return examples;
}

// The man page's EXAMPLES section: the keys in bold, then what the display shows.
//   .B "2 + 3 * 4 ="
//   shows 24: 2 \(mu 3, then 6 \(mu 4.
std::vector<ReadmeExample> manPageExamples() {
    std::string page = readAll(OSTAVIN_MAN_PAGE);
    const std::size_t section = page.find("\n.SH EXAMPLES\n");
    if (section == std::string::npos) return {};
    page = std::regex_replace(page.substr(section), std::regex(R"(\\-)"), "-");
    return quoted(page, std::regex(R"re(\n\.B "([^"]*)"\nshows ([^:\n]+):)re"));
}

// The AppStream description's list: <li><code>2 + 3 * 4 =</code> shows 24: ...</li>
std::vector<ReadmeExample> appStreamExamples() {
    return quoted(readAll(OSTAVIN_APPSTREAM),
                  std::regex(R"(<code>([^<]*)</code> shows ([^:<]+):)"));
}

void type(char c) {
    const int key = c >= 'a' && c <= 'z' ? Qt::Key_A + (c - 'a') : c;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(c)));
    QApplication::sendEvent(mainWindow(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(c)));
    QApplication::sendEvent(mainWindow(), &release);
}

TEST(ReadmeExamples, TheUsingItSectionHasItsTableOfExamples) {
    const std::vector<ReadmeExample> examples = readmeExamples();
    ASSERT_FALSE(examples.empty()) << "no examples read from " << OSTAVIN_README;
    for (const ReadmeExample& example : examples) {
        EXPECT_FALSE(example.keys.empty()) << example.row;
        EXPECT_TRUE(example.error || !example.display.empty()) << example.row;
    }
    // The notation itself: repetition, the clipboard, a line break, an error.
    const ReadmeExample chain = parseRow("| `1 +`, then `2 *` 3 times, then `=` | 9 | |");
    EXPECT_EQ(chain.keys, "1+2*2*2*=");
    const ReadmeExample paste =
        parseRow("| `v +` with `1\u21b5` on the clipboard | error `'1\u21b5'` |");
    EXPECT_EQ(paste.keys, "v+");
    EXPECT_EQ(paste.clipboard, "1\n");
    EXPECT_EQ(paste.error, "'1\n'");
}

// Whether the table has a row of these keys that shows this, with nothing on the clipboard.
bool hasRow(const std::vector<ReadmeExample>& table, const ReadmeExample& example) {
    return std::ranges::any_of(table, [&](const ReadmeExample& row) {
        return !row.clipboard && !row.error && row.keys == example.keys &&
               row.display == example.display;
    });
}

// The man page and the AppStream description state no example that the README's table, whose
// rows are typed below, does not.
TEST(ReadmeExamples, TheManPageAndAppStreamQuoteOnlyRowsOfTheTable) {
    const std::vector<ReadmeExample> table = readmeExamples();
    for (const auto& [document, examples] : {std::pair{OSTAVIN_MAN_PAGE, manPageExamples()},
                                             std::pair{OSTAVIN_APPSTREAM, appStreamExamples()}}) {
        EXPECT_FALSE(examples.empty()) << "no examples read from " << document;
        for (const ReadmeExample& example : examples)
            EXPECT_TRUE(hasRow(table, example)) << document << ": " << example.row;
    }
}

// Types the example's keys into the window, with its text on the clipboard first.
class ExampleTest : public MainWindowFixture, public testing::WithParamInterface<ReadmeExample> {
protected:
    void expectTypedShows() {
        const ReadmeExample& example = GetParam();
        if (example.clipboard)
            QGuiApplication::clipboard()->setText(QString::fromLatin1(example.clipboard->c_str()));
        for (char key : example.keys)
            type(key);
        if (example.error) {
            ASSERT_EQ(errors.shown.size(), 1u);
            EXPECT_EQ(errors.shown[0].message, *example.error);
        } else {
            EXPECT_TRUE(errors.shown.empty());
            EXPECT_EQ(displayText(), example.display);
        }
    }
};

class ReadmeExampleTest : public ExampleTest {};

TEST_P(ReadmeExampleTest, TypedIntoTheCalculatorShowsWhatTheReadmeSays) {
    expectTypedShows();
}

INSTANTIATE_TEST_SUITE_P(UsingIt, ReadmeExampleTest, testing::ValuesIn(readmeExamples()));

class QuotedExampleTest : public ExampleTest {};

TEST_P(QuotedExampleTest, TypedIntoTheCalculatorShowsWhatTheDocumentSays) {
    expectTypedShows();
}

INSTANTIATE_TEST_SUITE_P(ManPage, QuotedExampleTest, testing::ValuesIn(manPageExamples()));
INSTANTIATE_TEST_SUITE_P(AppStream, QuotedExampleTest, testing::ValuesIn(appStreamExamples()));

} // namespace

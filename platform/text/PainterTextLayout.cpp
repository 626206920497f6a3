/*
 * Turns a string into positioned lines for drawing in a rectangle. layOutText splits the text into
 * paragraphs and turns mnemonic ampersands into per-character underline flags held in a Run. It
 * can wrap each paragraph, then shortens overlong lines with an ellipsis and places each line by
 * the alignment flags. Run keeps Text and Underlined the same length through Mid and operator+, so
 * the flags stay matched to their characters however lines are cut and joined.
 */
#include "platform/text/PainterTextLayout.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <utility>

namespace {

const QString Ellipsis = QStringLiteral("...");

// A run of characters with its mnemonic underlines.
struct Run {
    QString Text;
    std::vector<bool> Underlined;

    // A count of -1 means up to the end. from and from plus count must lie within Text, because
    // the vector iterators are not clamped the way QString::mid clamps.
    Run Mid(qsizetype from, qsizetype count = -1) const {
        if (count < 0) count = Text.size() - from;
        return {Text.mid(from, count),
                std::vector<bool>(Underlined.begin() + from, Underlined.begin() + from + count)};
    }
    Run operator+(const Run& other) const {
        // joined starts with this run's flags, and the other run's flags are appended after them.
        Run joined{Text + other.Text, Underlined};
        joined.Underlined.insert(joined.Underlined.end(), other.Underlined.begin(),
                                 other.Underlined.end());
        return joined;
    }
};

Run plain(const QString& text) {
    return {text, std::vector<bool>(text.size(), false)};
}

// "&&" shows one ampersand; a single "&" is dropped and underlines the next character.
Run withMnemonics(const QString& text) {
    // Example: "&&x&y" gives "&xy" with flags false, false, true: the "&&" pair is kept as one
    // '&', and the lone '&' before 'y' is dropped. A trailing lone '&' is dropped and underlines
    // nothing.
    Run run;
    bool underlineNext = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && !(i + 1 < text.size() && text[i + 1] == u'&')) {
            underlineNext = true;
            continue;
        }
        run.Text += text[i];
        run.Underlined.push_back(underlineNext);
        underlineNext = false;
        if (text[i] == u'&') ++i;
    }
    return run;
}

std::vector<QString> paragraphs(QString text, bool singleLine) {
    // In single-line mode, CR and LF become spaces, so the text stays one paragraph.
    if (singleLine) {
        text.replace(u'\r', u' ').replace(u'\n', u' ');
        return {text};
    }
    // CRLF and lone CR are first turned into LF. An empty text still splits into one empty
    // paragraph.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList parts = text.split(u'\n');
    return {parts.begin(), parts.end()};
}

qsizetype trimmedEnd(const QString& text, qsizetype from, qsizetype to) {
    // Returns where the span ends without its trailing spaces, never before from.
    while (to > from && text[to - 1] == u' ')
        --to;
    return to;
}

// Greedy wrapping between words. A word wider than the line keeps its own line, unless
// breakLongWords, when it is cut where it reaches the edge. Spaces at a wrap are dropped.
std::vector<Run> wrap(const Run& paragraph, const QFontMetricsF& metrics, int width,
                      bool breakLongWords) {
    const QString& text = paragraph.Text;
    const qsizetype size = text.size();
    // The span is measured without its trailing spaces, since spaces at a wrap are dropped.
    auto fits = [&](qsizetype from, qsizetype to) {
        return metrics.horizontalAdvance(text.mid(from, trimmedEnd(text, from, to) - from)) <=
               width;
    };
    auto nextBreak = [&](qsizetype from) { // just after the spaces that follow a word
        while (from < size && text[from] == u' ')
            ++from;
        while (from < size && text[from] != u' ')
            ++from;
        while (from < size && text[from] == u' ')
            ++from;
        return from;
    };

    std::vector<Run> lines;
    qsizetype start = 0;
    // The loop runs at least once, so an empty paragraph still yields one empty line.
    do {
        qsizetype end = nextBreak(start);
        if (!fits(start, end) && breakLongWords) {
            // Each cut line takes at least one character even if that character alone is too wide,
            // so the loop always moves forward. The line then grows while the next character fits
            // and is not a space.
            end = start + 1;
            while (end < size && fits(start, end + 1) && text[end] != u' ')
                ++end;
        } else {
            // Adds whole words while the longer span still fits. A first word that does not fit
            // stays alone on its line.
            for (qsizetype next = end; end < size && fits(start, next = nextBreak(end));)
                end = next;
        }
        const bool last = end >= size;
        // Only the last line keeps its trailing spaces.
        lines.push_back(paragraph.Mid(start, (last ? size : trimmedEnd(text, start, end)) - start));
        start = end;
        // Skips the spaces at the wrap, so the next line does not start with them.
        while (start < size && text[start] == u' ')
            ++start;
    } while (start < size);
    return lines;
}

// The longest head of the run that fits with the ellipsis after it and tail after that.
Run shortenedHead(const Run& head, const Run& tail, const QFontMetricsF& metrics, int width) {
    const Run dots = plain(Ellipsis);
    // Drops one character at a time from the end of head. If even "..." plus tail is too wide,
    // keep reaches 0 and the result is still wider than width.
    qsizetype keep = head.Text.size();
    while (keep > 0 &&
           metrics.horizontalAdvance(head.Text.left(keep) + Ellipsis + tail.Text) > width)
        --keep;
    return head.Mid(0, keep) + dots + tail;
}

Run endEllipsis(const Run& line, const QFontMetricsF& metrics, int width) {
    return shortenedHead(line, plain(QString()), metrics, width);
}

// Keeps the last path component with its separator; a text without one is shortened at
// its middle.
Run pathEllipsis(const Run& line, const QFontMetricsF& metrics, int width) {
    // The later of the last backslash and the last slash, or -1 when there is neither.
    const qsizetype separator = std::max(line.Text.lastIndexOf(u'\\'), line.Text.lastIndexOf(u'/'));
    if (separator >= 0)
        return shortenedHead(line.Mid(0, separator), line.Mid(separator), metrics, width);
    const Run dots = plain(Ellipsis);
    for (qsizetype keep = line.Text.size() - 1; keep > 0; --keep) {
        // Of the keep characters, the head gets the odd one: keep 5 gives 3 at the front and 2 at
        // the end. If no split fits, only "..." is returned.
        const qsizetype head = (keep + 1) / 2;
        const Run shortened = line.Mid(0, head) + dots + line.Mid(line.Text.size() - (keep - head));
        if (metrics.horizontalAdvance(shortened.Text) <= width) return shortened;
    }
    return dots;
}

} // namespace

PainterTextBlock layOutText(const QString& text, const QFont& font, int width, int height,
                            TextFormatFlags flags) {
    const QFontMetricsF metrics(font);
    const QFontMetrics cellMetrics(font);
    // Wrapping happens only for multi-line text. TextEditControlLayout also cuts long words and
    // drops lines past the bottom.
    const bool singleLine = flags & TextSingleLine;

    std::vector<Run> lines;
    for (const QString& paragraph : paragraphs(text, singleLine)) {
        const Run run =
            (flags & TextLiteralAmpersands) ? plain(paragraph) : withMnemonics(paragraph);
        if ((flags & TextWordBreak) && !singleLine) {
            for (Run& line : wrap(run, metrics, width, flags & TextEditControlLayout))
                lines.push_back(std::move(line));
        } else {
            lines.push_back(run);
        }
    }

    PainterTextBlock block;
    // Line height and ascent come from integer metrics, so lines fall on whole pixels. Widths use
    // the fractional metrics.
    block.LineHeight = cellMetrics.height();
    block.Ascent = cellMetrics.ascent();
    int top = 0;
    // Only single-line text is moved down. With height 21 and line height 16, the centred top is
    // (21 - 16) / 2 = 2. Multi-line text starts at 0.
    if (singleLine && (flags & TextVerticalCenter))
        top = (height - block.LineHeight) / 2;
    else if (singleLine && (flags & TextBottom))
        top = height - block.LineHeight;

    for (Run& run : lines) {
        // The first line is always kept, even when it alone overflows the height.
        if (!block.Lines.empty() && (flags & TextEditControlLayout) &&
            top + block.LineHeight > height)
            break;
        if (metrics.horizontalAdvance(run.Text) > width) {
            // Path ellipsis wins over end ellipsis. With neither flag, an overlong line is kept
            // whole.
            if (flags & TextPathEllipsis)
                run = pathEllipsis(run, metrics, width);
            else if (flags & TextEndEllipsis)
                run = endEllipsis(run, metrics, width);
        }
        PainterTextLine line{std::move(run.Text), std::move(run.Underlined)};
        line.Width = metrics.horizontalAdvance(line.Text);
        line.Top = top;
        // Centre wins over right alignment; otherwise X stays 0. A line wider than width gets a
        // negative X.
        if (flags & TextCenter)
            line.X = (width - line.Width) / 2;
        else if (flags & TextRight)
            line.X = width - line.Width;
        block.WidestLine = std::max(block.WidestLine, line.Width);
        block.Lines.push_back(std::move(line));
        top += block.LineHeight;
    }
    // The bottom of the last line, including any offset from vertical alignment.
    block.Height = top;
    return block;
}

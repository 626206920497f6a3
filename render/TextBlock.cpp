/*
 * Turns a text into placed lines and paints them. layOutText splits the text into paragraphs, or
 * into one line, and wraps at spaces when asked. It stacks the lines by whole cell heights,
 * shortens lines that are too wide and resolves mnemonics, then records each line's offset and
 * width. drawTextBlock paints those lines relative to an origin, using the font stored in the
 * block, so layout and drawing share no other state.
 */
#include "render/TextBlock.h"

#include "widgets/Mnemonic.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace {

// In single-line mode "a\r\nb" becomes "a  b" with two spaces; otherwise CRLF and lone CR both
// become LF, so a trailing break yields a final empty paragraph, which still takes a line.
std::vector<QString> paragraphs(QString text, bool singleLine) {
    if (singleLine) {
        text.replace(u'\r', u' ').replace(u'\n', u' ');
        return {text};
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList parts = text.split(u'\n');
    return {parts.begin(), parts.end()};
}

// Returns the index just past the last non-space in [from, to), or from when the range is all
// spaces.
qsizetype trimmedEnd(const QString& text, qsizetype from, qsizetype to) {
    while (to > from && text[to - 1] == u' ')
        --to;
    return to;
}

// Greedy wrapping between words, at spaces only: Qt's own wrapping also breaks after
// hyphens and other marks, and lets a line's trailing spaces hang outside its width.
void wrap(const QString& text, const QFontMetricsF& metrics, int width,
          std::vector<QString>& lines) {
    const qsizetype size = text.size();
    // The candidate is measured without its trailing spaces, so they never push a line past the
    // width.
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

    qsizetype start = 0;
    do {
        qsizetype end = nextBreak(start);
        // The first word is taken before any fit test, so a word wider than the box gets a line of
        // its own; e.g. "aa bb cc" where only "aa bb" fits: end goes 3, then 6, and 8 fails, so
        // the line is "aa bb" and the next starts at 6.
        for (qsizetype next = end; end < size && fits(start, next = nextBreak(end));)
            end = next;
        // Only a paragraph's last line keeps its trailing spaces; an empty paragraph takes one
        // pass here and gives one empty line.
        const bool last = end >= size;
        lines.push_back(text.mid(start, (last ? size : trimmedEnd(text, start, end)) - start));
        start = end; // past the spaces after the line
    } while (start < size);
}

// Qt's eliding, except that a path keeps its last part ("C:\...\calc.exe").
QString elided(const QString& line, const QFontMetricsF& metrics, int width,
               const TextLayoutOptions& options) {
    // Only the mnemonic flag is passed, so elidedText measures ampersands as they will be shown.
    const int flags = options.flags & Qt::TextShowMnemonic;
    if (options.elide == Qt::ElideMiddle) {
        // A separator at index 0 does not count; the kept part begins with the separator itself,
        // e.g. "\calc.exe".
        const qsizetype separator = std::max(line.lastIndexOf(u'\\'), line.lastIndexOf(u'/'));
        if (separator > 0) {
            const QString last = line.mid(separator);
            const qreal lastWidth = metrics.horizontalAdvance(last);
            return metrics.elidedText(line.left(separator), Qt::ElideRight, width - lastWidth,
                                      flags) +
                   last;
        }
    }
    return metrics.elidedText(line, options.elide, width, flags);
}

} // namespace

TextBlock layOutText(const QString& text, const QFont& font, QSize box,
                     const TextLayoutOptions& options) {
    const QFontMetricsF metrics(font);
    const QFontMetrics cellMetrics(font);
    const int flags = options.flags;
    const bool singleLine = flags & Qt::TextSingleLine;

    std::vector<QString> texts;
    for (const QString& paragraph : paragraphs(text, singleLine)) {
        if ((flags & Qt::TextWordWrap) && !singleLine)
            wrap(paragraph, metrics, box.width(), texts);
        else
            texts.push_back(paragraph);
    }

    TextBlock block;
    block.font = font;
    // Vertical placement uses the integer cell height, while widths use fractional metrics.
    block.lineHeight = cellMetrics.height();
    block.ascent = cellMetrics.ascent();
    int top = 0;
    const int height = int(texts.size()) * block.lineHeight;
    // Integer division; a block taller than the box gets a negative top, e.g. two 16-pixel lines
    // centred in 21 pixels: (21 - 32) / 2 = -5.
    if (flags & Qt::AlignVCenter)
        top = (box.height() - height) / 2;
    else if (flags & Qt::AlignBottom)
        top = box.height() - height;

    for (QString& shown : texts) {
        // The overflow test uses the line before mnemonic resolution, with its ampersand markers
        // still in it.
        if (options.elide != Qt::ElideNone && metrics.horizontalAdvance(shown) > box.width())
            shown = elided(shown, metrics, box.width(), options);
        TextLine line;
        if (flags & Qt::TextShowMnemonic) {
            MnemonicText resolved = resolveMnemonics(shown);
            line.text = std::move(resolved.text);
            line.mnemonics = std::move(resolved.marked);
        } else {
            line.text = std::move(shown);
        }
        // Measured after resolution, so removed markers do not widen the line.
        line.width = metrics.horizontalAdvance(line.text);
        line.top = top;
        // Without AlignHCenter or AlignRight, x stays 0 (left aligned).
        if (flags & Qt::AlignHCenter)
            line.x = (box.width() - line.width) / 2;
        else if (flags & Qt::AlignRight)
            line.x = box.width() - line.width;
        block.lines.push_back(std::move(line));
        top += block.lineHeight;
    }
    block.height = top;
    return block;
}

void drawTextBlock(QPainter& painter, const TextBlock& block, const QPointF& origin, bool opaque) {
    painter.setFont(block.font);
    for (const TextLine& line : block.lines) {
        const QPointF topLeft = origin + QPointF(line.x, line.top);
        // Only the line's own cells are filled, rounded out to whole pixels, not the whole box.
        if (opaque)
            painter.fillRect(QRectF(topLeft, QSizeF(line.width, block.lineHeight)).toAlignedRect(),
                             painter.background());
        // QPainter::drawText at a point takes the baseline, hence the ascent offset.
        const QPointF baseline = topLeft + QPointF(0, block.ascent);
        if (line.mnemonics.empty()) {
            painter.drawText(baseline, line.text);
            continue;
        }
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        QList<QTextLayout::FormatRange> ranges;
        for (const qsizetype at : line.mnemonics)
            ranges.append({int(at), 1, underlined});
        QTextLayout layout(line.text, block.font);
        layout.setFormats(ranges);
        layout.beginLayout();
        const QTextLine laidOut = layout.createLine();
        layout.endLayout();
        // QTextLayout draws from the line's top, so its own ascent is taken off to match the
        // baseline of plain lines.
        layout.draw(&painter, baseline - QPointF(0, laidOut.ascent()));
    }
}

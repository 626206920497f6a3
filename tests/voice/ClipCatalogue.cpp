/*
 * Loads the clip catalogue JSON once and turns each clip object into a ClipEntry, looking up its
 * format by letter in the catalogue's formats table. A file that cannot be read, a parse error or
 * an unknown letter is reported as a test failure, not an exception, so the caller still gets a
 * list, possibly empty or partial.
 */
#include "ClipCatalogue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

ClipFormat formatFrom(const QString& letter, const QJsonObject& format) {
    return {letter.toStdString(),
            format["format_tag"].toInt(),
            format["channels"].toInt(),
            format["samples_per_second"].toInt(),
            format["bits_per_sample"].toInt(),
            format["bytes_per_second"].toInt(),
            format["block_align"].toInt(),
            format["samples_per_block"].toInt()};
}

std::vector<ClipEntry> read() {
    QFile file(OSTAVIN_CLIP_CATALOGUE);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << OSTAVIN_CLIP_CATALOGUE;
    QJsonParseError error{};
    const QJsonObject catalogue = QJsonDocument::fromJson(file.readAll(), &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();

    const QJsonObject formats = catalogue["formats"].toObject();
    std::vector<ClipEntry> entries;
    for (const QJsonValue value : catalogue["clips"].toArray()) {
        const QJsonObject clip = value.toObject();
        const QString letter = clip["format"].toString();
        EXPECT_TRUE(formats.contains(letter)) << "no format " << letter.toStdString();
        // A missing number becomes -1, which no clip index matches, so the entry-number check
        // fails; missing format fields read as 0.
        entries.push_back({clip["number"].toInt(-1), formatFrom(letter, formats[letter].toObject()),
                           clip["length_ms"].toInt(), clip["listed"].toBool()});
    }
    return entries;
}

} // namespace

const std::vector<ClipEntry>& catalogue() {
    // A function-local static: read runs only on the first call, so its expectation failures land
    // in whichever test calls first.
    static const std::vector<ClipEntry> entries = read();
    return entries;
}

#include "ClipCatalogue.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundResources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using testing::ElementsAreArray;

namespace {

struct Chunk {
    std::string Id;
    QByteArray Data;
};

std::uint32_t Word(const QByteArray& bytes, int at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

int Half(const QByteArray& bytes, int at) {
    return std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8;
}

int SignedHalf(const QByteArray& bytes, int at) {
    return std::int16_t(Half(bytes, at));
}

// The chunks of a RIFF WAVE file in order; a malformed file fails the calling test.
std::vector<Chunk> Chunks(const QByteArray& file) {
    std::vector<Chunk> chunks;
    EXPECT_GE(file.size(), 12);
    if (file.size() < 12) return chunks;
    EXPECT_EQ(file.left(4), "RIFF");
    EXPECT_EQ(Word(file, 4), std::uint32_t(file.size() - 8));
    EXPECT_EQ(file.mid(8, 4), "WAVE");
    int at = 12;
    while (at + 8 <= file.size()) {
        const std::uint32_t size = Word(file, at + 4);
        EXPECT_LE(at + 8 + qsizetype(size), file.size()) << "chunk runs past the end";
        chunks.push_back({file.mid(at, 4).toStdString(), file.mid(at + 8, size)});
        at += 8 + int(size) + int(size & 1);
    }
    EXPECT_EQ(at, file.size()) << "bytes after the last chunk";
    return chunks;
}

const QByteArray* Find(const std::vector<Chunk>& chunks, const std::string& id) {
    for (const Chunk& chunk : chunks)
        if (chunk.Id == id) return &chunk.Data;
    return nullptr;
}

class ClipFile : public testing::TestWithParam<int> {};

TEST_P(ClipFile, MatchesItsCatalogueEntry) {
    const int clip = GetParam();
    ASSERT_LT(clip, int(Catalogue().size())) << "the build counts more clips than the catalogue";
    const ClipEntry& entry = Catalogue()[clip];
    ASSERT_EQ(entry.Number, clip);
    const ClipFormat& format = entry.Format;
    const QByteArray file = FindSoundResource(clipName(clip));
    ASSERT_FALSE(file.isEmpty()) << "no embedded resource " << clipName(clip);

    const std::vector<Chunk> chunks = Chunks(file);
    std::vector<std::string> ids, expected{"fmt "};
    for (const Chunk& chunk : chunks)
        ids.push_back(chunk.Id);
    if (format.FormatTag == 2) expected.push_back("fact");
    expected.push_back("data");
    if (entry.Listed) expected.push_back("LIST");
    ASSERT_THAT(ids, ElementsAreArray(expected));

    const QByteArray& fmt = *Find(chunks, "fmt ");
    ASSERT_GE(fmt.size(), 16);
    EXPECT_EQ(Half(fmt, 0), format.FormatTag);
    EXPECT_EQ(Half(fmt, 2), format.Channels);
    EXPECT_EQ(int(Word(fmt, 4)), format.SamplesPerSecond);
    EXPECT_EQ(int(Word(fmt, 8)), format.BytesPerSecond);
    EXPECT_EQ(Half(fmt, 12), format.BlockAlign);
    EXPECT_EQ(Half(fmt, 14), format.BitsPerSample);

    const QByteArray& data = *Find(chunks, "data");
    int frames = int(data.size()) / format.BlockAlign;
    if (format.FormatTag == 2) {
        // The extension: samples per block and the seven standard coefficient pairs.
        ASSERT_EQ(fmt.size(), 50);
        EXPECT_EQ(Half(fmt, 16), 32);
        EXPECT_EQ(Half(fmt, 18), format.SamplesPerBlock);
        ASSERT_EQ(Half(fmt, 20), 7);
        const int pairs[7][2] = {{256, 0}, {512, -256}, {0, 0},     {192, 64},
                                 {240, 0}, {460, -208}, {392, -232}};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(SignedHalf(fmt, 22 + 4 * i), pairs[i][0]);
            EXPECT_EQ(SignedHalf(fmt, 24 + 4 * i), pairs[i][1]);
        }
        const QByteArray& fact = *Find(chunks, "fact");
        ASSERT_EQ(fact.size(), 4);
        frames = int(Word(fact, 0));
        const int blocks = (frames + format.SamplesPerBlock - 1) / format.SamplesPerBlock;
        EXPECT_EQ(data.size(), blocks * format.BlockAlign);
    } else {
        EXPECT_EQ(fmt.size(), 16);
        EXPECT_EQ(data.size() % format.BlockAlign, 0);
    }
    EXPECT_NEAR(frames * 1000.0 / format.SamplesPerSecond, entry.LengthMs, 2.0);

    if (entry.Listed) {
        EXPECT_EQ(Find(chunks, "LIST")->left(4), "INFO");
    }

    // The player reads it at that length, the ADPCM clip without its block padding.
    SDL_AudioSpec device{};
    device.freq = 48000;
    device.format = AUDIO_S16SYS;
    device.channels = 2;
    const std::shared_ptr<const AudioClip> decoded = DecodeClip(file, device);
    ASSERT_TRUE(decoded);
    EXPECT_NEAR(decoded->Length.count() / 1e6, entry.LengthMs, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ClipFile, testing::Range(0, ClipCount),
                         [](const testing::TestParamInfo<int>& info) {
                             return clipName(info.param);
                         });

TEST(ClipCatalogue, HasOneEntryForEachClipTheBuildEmbeds) {
    EXPECT_EQ(int(Catalogue().size()), ClipCount);
}

TEST(SoundResources, OnlyTheCatalogueNamesAreFound) {
    const std::string beyond = "R" + std::to_string(ClipCount);
    for (const std::string name : {"", beyond.c_str(), "RPOP", "R0", "/WAVE/R00", "../WAVE/R00"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(FindSoundResource(name).isEmpty());
    }
    EXPECT_EQ(clipName(ClipCount), "");
    EXPECT_EQ(clipName(-1), "");
}

} // namespace

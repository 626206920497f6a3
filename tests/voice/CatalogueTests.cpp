/*
 * Checks each embedded voice clip against its catalogue entry. The WAVE file is split into RIFF
 * chunks, and the chunk order, the fmt fields, the ADPCM extension and the fact count are compared
 * with the entry's format. The clip's length in milliseconds is derived from its frame count, and
 * the clip is also decoded for a 48 kHz stereo device so the player's length can be compared.
 * Further tests check that the catalogue holds ClipCount entries and that names outside it find no
 * resource.
 */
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
    std::string id;
    QByteArray data;
};

// Little-endian: bytes at+3 down to at are shifted in, so bytes 01 00 00 00 give 1.
std::uint32_t word(const QByteArray& bytes, int at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

// Unsigned little-endian 16-bit value: bytes FE FF give 65534.
int half(const QByteArray& bytes, int at) {
    return std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8;
}

// The same two bytes taken as signed, so FE FF gives -2; the ADPCM coefficient pairs include
// negatives.
int signedHalf(const QByteArray& bytes, int at) {
    return std::int16_t(half(bytes, at));
}

// The chunks of a RIFF WAVE file in order; a malformed file fails the calling test.
std::vector<Chunk> chunks(const QByteArray& file) {
    std::vector<Chunk> chunks;
    // Twelve bytes is the RIFF header: the tag, the size of the rest and the form type.
    EXPECT_GE(file.size(), 12);
    if (file.size() < 12) return chunks;
    EXPECT_EQ(file.left(4), "RIFF");
    // The RIFF size counts everything after the tag and the size field, hence the file size minus
    // 8.
    EXPECT_EQ(word(file, 4), std::uint32_t(file.size() - 8));
    EXPECT_EQ(file.mid(8, 4), "WAVE");
    int at = 12;
    // Each chunk is an 8-byte header of id and little-endian size, followed by its data.
    while (at + 8 <= file.size()) {
        const std::uint32_t size = word(file, at + 4);
        EXPECT_LE(at + 8 + qsizetype(size), file.size()) << "chunk runs past the end";
        chunks.push_back({file.mid(at, 4).toStdString(), file.mid(at + 8, size)});
        // An odd-sized chunk is followed by one pad byte, so a 5-byte chunk moves at by 8 + 5 + 1
        // = 14.
        at += 8 + int(size) + int(size & 1);
    }
    // Landing exactly on the end catches both trailing bytes and a last chunk whose size runs past
    // the file.
    EXPECT_EQ(at, file.size()) << "bytes after the last chunk";
    return chunks;
}

const QByteArray* find(const std::vector<Chunk>& chunks, const std::string& id) {
    for (const Chunk& chunk : chunks)
        if (chunk.id == id) return &chunk.data;
    return nullptr;
}

class ClipFile : public testing::TestWithParam<int> {};

TEST_P(ClipFile, MatchesItsCatalogueEntry) {
    const int clip = GetParam();
    ASSERT_LT(clip, int(catalogue().size())) << "the build counts more clips than the catalogue";
    const ClipEntry& entry = catalogue()[clip];
    // Entries must be stored in clip order, so the index and the stored number agree.
    ASSERT_EQ(entry.number, clip);
    const ClipFormat& format = entry.format;
    const QByteArray file = findSoundResource(clipName(clip));
    ASSERT_FALSE(file.isEmpty()) << "no embedded resource " << clipName(clip);

    const std::vector<Chunk> inFile = chunks(file);
    // The expected order is fmt, then fact for ADPCM (tag 2), then data, then LIST when the entry
    // is listed.
    std::vector<std::string> ids, expected{"fmt "};
    for (const Chunk& chunk : inFile)
        ids.push_back(chunk.id);
    if (format.formatTag == 2) expected.push_back("fact");
    expected.push_back("data");
    if (entry.listed) expected.push_back("LIST");
    ASSERT_THAT(ids, ElementsAreArray(expected));

    // The id check above has already ensured that fmt and data exist, and fact exists for ADPCM.
    const QByteArray& fmt = *find(inFile, "fmt ");
    ASSERT_GE(fmt.size(), 16);
    EXPECT_EQ(half(fmt, 0), format.formatTag);
    EXPECT_EQ(half(fmt, 2), format.channels);
    EXPECT_EQ(int(word(fmt, 4)), format.samplesPerSecond);
    EXPECT_EQ(int(word(fmt, 8)), format.bytesPerSecond);
    EXPECT_EQ(half(fmt, 12), format.blockAlign);
    EXPECT_EQ(half(fmt, 14), format.bitsPerSample);

    const QByteArray& data = *find(inFile, "data");
    // For PCM, one block is one frame: with blockAlign 4, 4000 data bytes give 1000 frames.
    int frames = int(data.size()) / format.blockAlign;
    if (format.formatTag == 2) {
        // The extension: samples per block and the seven standard coefficient pairs.
        ASSERT_EQ(fmt.size(), 50);
        EXPECT_EQ(half(fmt, 16), 32);
        EXPECT_EQ(half(fmt, 18), format.samplesPerBlock);
        ASSERT_EQ(half(fmt, 20), 7);
        const int pairs[7][2] = {{256, 0}, {512, -256}, {0, 0},     {192, 64},
                                 {240, 0}, {460, -208}, {392, -232}};
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(signedHalf(fmt, 22 + 4 * i), pairs[i][0]);
            EXPECT_EQ(signedHalf(fmt, 24 + 4 * i), pairs[i][1]);
        }
        const QByteArray& fact = *find(inFile, "fact");
        ASSERT_EQ(fact.size(), 4);
        // ADPCM data is padded to whole blocks, so the true frame count comes from fact rather
        // than from the data size.
        frames = int(word(fact, 0));
        // Rounds up: 1001 frames at 500 samples per block need 3 blocks.
        const int blocks = (frames + format.samplesPerBlock - 1) / format.samplesPerBlock;
        EXPECT_EQ(data.size(), blocks * format.blockAlign);
    } else {
        EXPECT_EQ(fmt.size(), 16);
        EXPECT_EQ(data.size() % format.blockAlign, 0);
    }
    // Frames over rate: 22050 frames at 11025 Hz give 2000 ms, allowed to differ by 2 ms.
    EXPECT_NEAR(frames * 1000.0 / format.samplesPerSecond, entry.lengthMs, 2.0);

    if (entry.listed) {
        EXPECT_EQ(find(inFile, "LIST")->left(4), "INFO");
    }

    // The player reads it at that length, the ADPCM clip without its block padding.
    SDL_AudioSpec device{};
    device.freq = 48000;
    device.format = AUDIO_S16SYS;
    device.channels = 2;
    const std::shared_ptr<const AudioClip> decoded = decodeClip(file, device);
    ASSERT_TRUE(decoded);
    // Dividing the count by 1e6 gives milliseconds, so the decoded length is held in nanoseconds.
    EXPECT_NEAR(decoded->length.count() / 1e6, entry.lengthMs, 2.0);
}

// One test per clip number from 0 to ClipCount - 1, each named by clipName, e.g. R00.
INSTANTIATE_TEST_SUITE_P(Catalogue, ClipFile, testing::Range(0, ClipCount),
                         [](const testing::TestParamInfo<int>& info) {
                             return clipName(info.param);
                         });

TEST(ClipCatalogue, HasOneEntryForEachClipTheBuildEmbeds) {
    EXPECT_EQ(int(catalogue().size()), ClipCount);
}

TEST(SoundResources, OnlyTheCatalogueNamesAreFound) {
    // The first number past the catalogue, e.g. R32 when there are 32 clips.
    const std::string beyond = "R" + std::to_string(ClipCount);
    // Empty, out of range, the cut-off name RPOP, an unpadded number and path forms must all miss.
    for (const std::string name : {"", beyond.c_str(), "RPOP", "R0", "/WAVE/R00", "../WAVE/R00"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(findSoundResource(name).isEmpty());
    }
    // clipName gives the empty string for any number outside 0 to ClipCount - 1.
    EXPECT_EQ(clipName(ClipCount), "");
    EXPECT_EQ(clipName(-1), "");
}

} // namespace

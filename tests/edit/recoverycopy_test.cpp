#include "edit/recoverycopy.h"

#include <gtest/gtest.h>

#include "../support/allocationcounter.h"
#include "testgrids.h"

namespace quorl {
namespace {

using Bytes = std::vector<std::uint8_t>;

RecoveryCopy sampleCopy() {
    return {.cells = patternedGrid(3),
            .centred = true,
            .difficulty = 5,
            .nameBoxText = "作者 \xE2\x80\xA6",
            .loadedName = std::string("\x82\xA0\0\xFF", 4),
            .stageFolder = "/packs/\xFF one/",
            .fileName = "Castle.LVX",
            .hasStageFile = true,
            .loadedNameRest = NameRest{"/packs/\xFF one/Castle.LVX",
                                       {8, 1234, 1u << 31, -5, 999, 1700000000, 42},
                                       2301,
                                       (std::uint64_t{1} << 31) - 2001}};
}

void putUint32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The checksum over everything before it, put right after a change to the bytes.
void putChecksum(Bytes& bytes) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i + 4 < bytes.size(); ++i) hash = (hash ^ bytes[i]) * 16777619u;
    putUint32(bytes, bytes.size() - 4, hash);
}

TEST(RecoveryCopy, EveryFieldComesBack) {
    RecoveryCopy plain;
    RecoveryCopy noLoadedName = sampleCopy();
    noLoadedName.loadedName.reset();
    noLoadedName.loadedNameRest.reset();
    RecoveryCopy nameHeldWhole = sampleCopy();
    nameHeldWhole.loadedNameRest.reset();
    RecoveryCopy emptyLoadedName = sampleCopy();
    emptyLoadedName.loadedName = "";
    RecoveryCopy flagsApart = sampleCopy();
    flagsApart.centred = false;
    flagsApart.difficulty = 0;
    const struct {
        const char* name;
        RecoveryCopy copy;
    } rows[] = {
        {"a fresh session", plain},
        {"every field set", sampleCopy()},
        {"no name loaded", noLoadedName},
        {"a loaded name held whole", nameHeldWhole},
        {"an empty loaded name", emptyLoadedName},
        {"not centred, stage file named, Tiny", flagsApart},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto parsed = parseRecoveryCopy(serializeRecoveryCopy(row.copy));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, row.copy);
    }
}

TEST(RecoveryCopy, AnythingButAWholeCopyOfThisVersionIsRefused) {
    const Bytes whole = serializeRecoveryCopy(sampleCopy());
    // Each cut, and each byte changed, whether a length, a flag, a cell or the checksum.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(parseRecoveryCopy(std::span(whole.data(), size)).has_value()) << size;
    }
    for (std::size_t at = 0; at < whole.size(); ++at) {
        Bytes changed = whole;
        changed[at] ^= 0x01;
        EXPECT_FALSE(parseRecoveryCopy(changed).has_value()) << at;
    }
    Bytes longer = whole;
    longer.push_back(0);
    EXPECT_FALSE(parseRecoveryCopy(longer).has_value());
}

// A copy of the version before the change time: the session comes back, its rest's source with
// no change time, which no file has, so that its save is refused rather than trusted.
TEST(RecoveryCopy, ACopyWithoutTheChangeTimeComesBackWithItUnknown) {
    Bytes bytes = serializeRecoveryCopy(sampleCopy());
    // The change time stands before the rest's offset and length and the checksum.
    const auto changeTime = bytes.end() - 4 - 16 - 16;
    bytes.erase(changeTime, changeTime + 16);
    putUint32(bytes, 8, 1);
    putChecksum(bytes);
    RecoveryCopy expected = sampleCopy();
    expected.loadedNameRest->source.changedSeconds = 0;
    expected.loadedNameRest->source.changedNanoseconds = 0;
    const auto parsed = parseRecoveryCopy(bytes);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, expected);
}

TEST(RecoveryCopy, FieldsOutOfRangeAreRefusedEvenWithTheirChecksumRight) {
    struct Row {
        const char* name;
        std::size_t at;
        std::uint32_t value;
    };
    const Row rows[] = {
        {"a later version", 8, 3},
        {"an unknown flag", 12, 1u << 4},
        {"a name's rest without the name", 12, 1u << 3},
        {"difficulty 6", 16, 6},
        {"a folder length past the end", 300, 0x7FFFFFFF},
        {"a folder length of 4 GiB", 300, 0xFFFFFFFF},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Bytes bytes = serializeRecoveryCopy(RecoveryCopy{});
        putUint32(bytes, row.at, row.value);
        // The checksum over the changed bytes, so that only the field itself can be refused.
        putChecksum(bytes);
        allocationCounts() = {};
        EXPECT_FALSE(parseRecoveryCopy(bytes).has_value());
        EXPECT_LE(allocationCounts().largest, bytes.size());
    }
}

}  // namespace
}  // namespace quorl

#include "stage/stagefile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "../support/allocationcounter.h"
#include "../support/childprocess.h"
#include "../support/filebytes.h"
#include "../support/scratchfolder.h"
#include "../support/stagebytes.h"
#include "platform/ioerror.h"
#include "platform/posix/savecalls.h"
#include "stage/partcodes.h"

namespace quorl {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr const char* kReadPastEnd = "ファイルの末尾以降を読み込みました";

// Every cell gets a value tied to its position, so a cell read into the wrong place shows.
CellGrid patternedCells(int offset) {
    CellGrid grid;
    for (int i = 0; i < kGridCells; ++i) grid.bytes()[i] = std::uint8_t(i * 7 + offset);
    return grid;
}

// A current-format file with the given raw header fields and name length field.
Bytes currentFormatFile(std::uint32_t centring, std::uint32_t difficulty, std::uint32_t nameLength,
                        const std::string& nameBytes) {
    return encodeStageFile({.centring = centring,
                            .difficulty = difficulty,
                            .cells = patternedCells(3),
                            .name = nameBytes,
                            .nameLength = nameLength});
}

// Parses and returns the error text, or "" when the parse succeeded.
std::string parseError(std::span<const std::uint8_t> bytes) {
    try {
        parseStageFile(bytes, CellGrid{});
        return "";
    } catch (const IoError& e) {
        return e.what();
    }
}

// The same for the decoding of a stage's start.
std::string parseStartError(std::span<const std::uint8_t> start, std::uint64_t size,
                            const CellGrid& current) {
    try {
        parseStageStart(start, size, current);
        return "";
    } catch (const IoError& e) {
        return e.what();
    }
}

TEST(StageFile, SavesTheCentredNormalAbcExampleByteForByte) {
    const CellGrid cells = patternedCells(1);
    const Bytes file =
        serializeStage(cells, {.centred = true, .difficulty = 2, .authorName = "abc"});

    ASSERT_EQ(file.size(), 307u);
    const Bytes header{0x00, 0x00, 0x00, 0x00, 0x12, 0x00, 0x00, 0x00,
                       0x0C, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 16), header);
    for (int column = kMinColumn; column <= kMaxColumn; ++column) {
        for (int row = kMinRow; row <= kMaxRow; ++row) {
            ASSERT_EQ(file[16 + (column + 1) * 14 + (row + 1)], cells.at(column, row))
                << column << "," << row;
        }
    }
    const Bytes tail{0x03, 0x00, 0x00, 0x00, 0x61, 0x62, 0x63, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Bytes(file.begin() + 296, file.end()), tail);
}

TEST(StageFile, SavesCentringDifficultyAndNameLength) {
    // The name is built in the loop: a table of strings trips g++'s maybe-uninitialized warning
    // in optimised builds.
    struct Case {
        const char* name;
        bool centred;
        int difficulty;
        const char* nameBytes;
        std::size_t nameLength;  // padded with 'x' to this length
        Bytes centring;
        Bytes nameLengthField;
    };
    const Case cases[] = {
        {"unchecked, empty name", false, 0, "", 0, {0xFF, 0xFF, 0xFF, 0xFF}, {0, 0, 0, 0}},
        {"centred, two full-width letters",
         true,
         5,
         "\x82\x60\x82\x61",
         4,
         {0, 0, 0, 0},
         {4, 0, 0, 0}},
        {"a 300-byte name", false, 3, "", 300, {0xFF, 0xFF, 0xFF, 0xFF}, {0x2C, 0x01, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string name = c.nameBytes;
        name.resize(c.nameLength, 'x');
        const Bytes file = serializeStage(CellGrid{}, {c.centred, c.difficulty, name});
        ASSERT_EQ(file.size(), 304 + name.size());
        EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), c.centring);
        EXPECT_EQ(file[12], c.difficulty);
        EXPECT_EQ(Bytes(file.begin() + 296, file.begin() + 300), c.nameLengthField);
        EXPECT_EQ(std::string(file.begin() + 300, file.begin() + 300 + name.size()), name);
        EXPECT_EQ(Bytes(file.end() - 4, file.end()), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    }
}

TEST(StageFile, RoundTripCarriesEveryCellAndAttribute) {
    // Byte values repeat after 256 cells; the second grid moves the last 24 away from the first
    // 24, so that no two cells hold the same pair of values across the two grids.
    CellGrid shifted = patternedCells(0);
    for (int i = 256; i < kGridCells; ++i) shifted.bytes()[i] += 100;
    const std::string names[] = {"", "abc", "\x82\xA0\xB6", std::string("a\0\xFF", 3)};
    for (const CellGrid& cells : {patternedCells(0), shifted}) {
        for (bool centred : {false, true}) {
            for (int difficulty = 0; difficulty < 6; ++difficulty) {
                for (const std::string& name : names) {
                    const Bytes file = serializeStage(cells, {centred, difficulty, name});
                    const LoadedStage loaded = parseStageFile(file, patternedCells(99));
                    EXPECT_EQ(loaded.cells, cells);
                    EXPECT_EQ(loaded.centred, centred);
                    EXPECT_EQ(loaded.difficulty, difficulty);
                    EXPECT_EQ(loaded.authorName, name);
                }
            }
        }
    }
}

TEST(StageFile, HeaderFieldsAreReadByTheirOwnRules) {
    struct Case {
        std::uint32_t centring, difficulty;
        bool centred;
        int loadedDifficulty;
    };
    for (const Case& c : {
             Case{0, 0, true, 0},
             Case{0, 5, true, 5},
             Case{1, 6, false, 2},
             Case{0xFFFFFFFF, 255, false, 2},
             Case{0x80000000, 0xFFFFFFFF, false, 2},  // -1 as unsigned is far above 5
             Case{0x00000100, 0x80000000, false, 2},
         }) {
        const LoadedStage loaded =
            parseStageFile(currentFormatFile(c.centring, c.difficulty, 0, ""), CellGrid{});
        EXPECT_EQ(loaded.centred, c.centred) << c.centring;
        EXPECT_EQ(loaded.difficulty, c.loadedDifficulty) << c.difficulty;
    }
    // Width and height are written for the game and never checked.
    Bytes file = currentFormatFile(0, 1, 0, "");
    std::fill(file.begin() + 4, file.begin() + 12, std::uint8_t{0xAB});
    EXPECT_EQ(parseStageFile(file, CellGrid{}).difficulty, 1);
}

TEST(StageFile, LegacyLayoutsReadTheirBlockAndMarkIt) {
    struct Case {
        std::size_t size;
        int lastColumn, lastRow;
        int markerColumn, markerRow;
    };
    const CellGrid current = patternedCells(200);
    for (const Case& c :
         {Case{247, 17, 11, 17, 10}, Case{266, 17, 12, 17, 11}, Case{280, 18, 12, 18, 11}}) {
        Bytes file(c.size);
        for (std::size_t k = 0; k < c.size; ++k) file[k] = std::uint8_t(k % 200 + 40);

        const LoadedStage loaded = parseStageFile(file, current);

        EXPECT_EQ(loaded.difficulty, 2) << c.size;
        EXPECT_FALSE(loaded.centred.has_value()) << c.size;
        EXPECT_FALSE(loaded.authorName.has_value()) << c.size;
        const int blockRows = c.lastRow + 2;
        for (int column = kMinColumn; column <= kMaxColumn; ++column) {
            for (int row = kMinRow; row <= kMaxRow; ++row) {
                std::uint8_t expected = current.at(column, row);
                if (column == c.markerColumn && row == c.markerRow) {
                    expected = part::kLegacyMarker;
                } else if (column <= c.lastColumn && row <= c.lastRow) {
                    expected = file[(column + 1) * blockRows + (row + 1)];
                }
                ASSERT_EQ(loaded.cells.at(column, row), expected)
                    << c.size << ": " << column << "," << row;
            }
        }
    }
}

TEST(StageFile, SizesThatEndBeforeTheirLayoutFailAsReadPastEnd) {
    for (std::size_t size : {0, 1, 100, 246, 248, 250, 265, 267, 279, 281, 295, 296, 299}) {
        EXPECT_EQ(parseError(Bytes(size, 0)), kReadPastEnd) << size;
    }
}

TEST(StageFile, NameCutShortFailsWithoutReadingOnIntoTheRestOfTheBuffer) {
    for (std::size_t n : {1, 3, 40}) {
        // The whole file sits in memory; only the first 300 + n - 1 bytes are offered, so a
        // reader that looked past its span would find a valid name and succeed.
        const Bytes file = currentFormatFile(0, 2, std::uint32_t(n), std::string(n, 'q'));
        const std::span<const std::uint8_t> cut(file.data(), 300 + n - 1);
        EXPECT_EQ(parseError(cut), kReadPastEnd) << n;
        // A file that stops right after the name needs no end mark.
        EXPECT_EQ(parseStageFile(std::span(file.data(), 300 + n), CellGrid{}).authorName,
                  std::string(n, 'q'));
    }
}

TEST(StageFile, DamagedNameLengthFailsWithoutAllocatingForIt) {
    // 15 is one more than the 10 name bytes and the end mark that follow the length field.
    for (std::uint32_t length : {0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 0x00010000u, 15u}) {
        const Bytes file = currentFormatFile(0, 2, length, "0123456789");
        // The reader promises never to allocate more than the file holds.
        allocationCounts() = {};
        EXPECT_EQ(parseError(file), kReadPastEnd) << length;
        EXPECT_LE(allocationCounts().largest, file.size()) << length;
    }
}

TEST(StageFile, AStagesStartDecodesAsTheWholeFileDoes) {
    // What a reader of only the first bytes sees, beside the whole file's load: the same cells,
    // attributes and verdict, and the name's length without the name.
    Bytes legacy(266);
    for (std::size_t k = 0; k < legacy.size(); ++k) legacy[k] = std::uint8_t(k % 60 + 1);
    const struct Row {
        const char* name;
        Bytes file;
    } rows[] = {
        {"current with a name", currentFormatFile(0xFFFFFFFFu, 4, 12, "author name!")},
        {"current, no name", currentFormatFile(0, 1, 0, "")},
        {"legacy 266", legacy},
        {"legacy 247", Bytes(legacy.begin(), legacy.begin() + 247)},
        {"legacy 280", Bytes(280, 7)},
        {"cut in the cells", Bytes(legacy.begin(), legacy.begin() + 250)},
        {"name past the end", currentFormatFile(0, 2, 0x7FFFFFFFu, "abc")},
    };
    const CellGrid current = patternedCells(90);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::span<const std::uint8_t> start(row.file.data(),
                                                  stageStartLength(row.file.size()));
        ASSERT_LE(start.size(), 300u);
        std::optional<LoadedStage> whole;
        try {
            whole = parseStageFile(row.file, current);
        } catch (const IoError& error) {
            EXPECT_EQ(parseStartError(start, row.file.size(), current), error.what());
            continue;
        }
        const LoadedStage fromStart = parseStageStart(start, row.file.size(), current);
        EXPECT_EQ(fromStart.layout, whole->layout);
        EXPECT_EQ(fromStart.cells, whole->cells);
        EXPECT_EQ(fromStart.difficulty, whole->difficulty);
        EXPECT_EQ(fromStart.centred, whole->centred);
        EXPECT_EQ(fromStart.authorNameLength, whole->authorNameLength);
        EXPECT_EQ(fromStart.authorName.has_value(), whole->authorName.has_value());
        if (fromStart.authorName) {
            EXPECT_EQ(*fromStart.authorName, "");
        }
    }
    // A start shorter than its layout needs, as a stream that ends early gives it.
    const Bytes file = currentFormatFile(0, 2, 3, "abc");
    EXPECT_EQ(parseStartError(std::span(file.data(), 120), file.size(), current), kReadPastEnd);
}

class StageFileOnDisk : public ::testing::Test {
  protected:
    std::string writeFile(const std::string& name, const Bytes& bytes) {
        const std::string path = mFolder + "/" + name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    static std::string readError(const std::string& path) {
        try {
            readStageFile(path, CellGrid{});
            return "";
        } catch (const IoError& e) {
            return e.what();
        }
    }

    // A stage whose long name the load kept only the first 100 bytes of, and a target file beside
    // it that a refused save must leave as it was.
    struct LongNameSave {
        std::string source;
        Bytes before;
        std::string target;
        LoadedStage loaded;
    };
    LongNameSave prepareLongNameSave(const Bytes& original) {
        LongNameSave save;
        save.source = writeFile("long.LVX", original);
        save.before = {1, 2, 3};
        save.target = writeFile("target.LVX", save.before);
        save.loaded = readStageFile(save.source, CellGrid{}, 100);
        return save;
    }

    ScratchFolder mScratch{"stagefile_test"};
    const std::string mFolder = mScratch.path();
};

TEST_F(StageFileOnDisk, ReadsAFileOnDisk) {
    const CellGrid cells = patternedCells(5);
    const std::string path = writeFile("a.LVX", serializeStage(cells, {true, 4, "abc"}));
    const LoadedStage loaded = readStageFile(path, CellGrid{});
    EXPECT_EQ(loaded.cells, cells);
    EXPECT_EQ(loaded.centred, true);
    EXPECT_EQ(loaded.difficulty, 4);
    EXPECT_EQ(loaded.authorName, "abc");

    // The layout comes from the size on disk, as for bytes in memory.
    const std::string legacy = writeFile("old.LVX", Bytes(247, 1));
    EXPECT_EQ(readStageFile(legacy, CellGrid{}).cells.at(17, 10), part::kLegacyMarker);
    EXPECT_EQ(readError(writeFile("short.LVX", Bytes(100, 1))), kReadPastEnd);
}

TEST_F(StageFileOnDisk, AHugeFileCostsOnlyItsUsefulBytes) {
    struct Row {
        const char* name;
        std::uint32_t nameLength;
        std::string nameBytes;
        std::string error;  // "" when the load succeeds
    };
    const Row rows[] = {
        {"empty name", 0, "", ""},
        {"short name", 3, "abc", ""},
        {"negative length", 0xFFFFFFFF, "", kReadPastEnd},
        // Longer than anything allocated below, yet within the file: the zeros are its name.
        {"name of 64 KiB of the sparse rest", 1 << 16, "", ""},
    };
    constexpr off_t kHugeSize = off_t{6} << 30;  // sparse: costs no disk
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path =
            writeFile("huge.LVX", currentFormatFile(0, 4, row.nameLength, row.nameBytes));
        ASSERT_EQ(::truncate(path.c_str(), kHugeSize), 0);

        allocationCounts() = {};
        if (row.error.empty()) {
            const LoadedStage loaded = readStageFile(path, CellGrid{});
            EXPECT_LE(allocationCounts().largest, 4 * (std::size_t{300} + row.nameLength));
            EXPECT_EQ(loaded.difficulty, 4);
            ASSERT_TRUE(loaded.authorName.has_value());
            ASSERT_EQ(loaded.authorName->size(), row.nameLength);
            // Past the written bytes (name and end mark) the sparse file reads as zeros.
            const std::string written = row.nameBytes + "\xFF\xFF\xFF\xFF";
            EXPECT_EQ(*loaded.authorName,
                      (written + std::string(row.nameLength, '\0')).substr(0, row.nameLength));
        } else {
            EXPECT_EQ(readError(path), row.error);
            EXPECT_LE(allocationCounts().largest, 4 * std::size_t{300});
        }
    }
}

TEST_F(StageFileOnDisk, ANameLimitKeepsTheNamesBeginningAndTheFullLoadsVerdict) {
    struct Row {
        const char* name;
        std::uint32_t nameLength;
        std::size_t kept;  // bytes of the name kept
        bool readPastEnd;  // the verdict of the load without a limit
    };
    constexpr std::size_t kLimit = 5;
    constexpr off_t kHugeSize = off_t{4} << 30;  // sparse: costs no disk
    const Row rows[] = {
        {"shorter than the limit", 3, 3, false},
        {"as long as the limit", 5, 5, false},
        {"a name of 2 GiB in the sparse rest", 0x7FFFFFF0u, kLimit, false},
        {"negative length", 0xFFFFFFFFu, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path =
            writeFile("huge.LVX", currentFormatFile(0, 4, row.nameLength, "abcdefgh"));
        ASSERT_EQ(::truncate(path.c_str(), kHugeSize), 0);
        allocationCounts() = {};
        try {
            const LoadedStage loaded = readStageFile(path, CellGrid{}, kLimit);
            EXPECT_FALSE(row.readPastEnd);
            EXPECT_EQ(loaded.cells, patternedCells(3));
            EXPECT_EQ(loaded.authorName, std::string("abcdefgh").substr(0, row.kept));
            EXPECT_EQ(loaded.authorNameLength, row.nameLength);
            // The bytes not kept are named where they stand, to be copied by a save.
            if (row.kept < row.nameLength) {
                ASSERT_TRUE(loaded.authorNameRest.has_value());
                EXPECT_EQ(loaded.authorNameRest->path, path);
                EXPECT_EQ(loaded.authorNameRest->offset, 300 + row.kept);
                EXPECT_EQ(loaded.authorNameRest->length, row.nameLength - row.kept);
            } else {
                EXPECT_FALSE(loaded.authorNameRest.has_value());
            }
        } catch (const IoError& e) {
            EXPECT_TRUE(row.readPastEnd);
            EXPECT_STREQ(e.what(), kReadPastEnd);
        }
        EXPECT_LE(allocationCounts().largest, 4 * std::size_t{300});
    }
    // A length past the end of the file still fails, though the limit would never reach it.
    Bytes cut = currentFormatFile(0, 2, 10, "0123456789");
    cut.resize(300 + 9);
    const std::string cutPath = writeFile("cut.LVX", cut);
    EXPECT_THROW(readStageFile(cutPath, CellGrid{}, 2), IoError);
}

// A save copies a long name's rest from the file it was loaded from, in pieces, and only from that
// file as it was read: one changed since is an error before anything is written.
TEST_F(StageFileOnDisk, ASaveCopiesTheNamesRestOnlyFromTheFileAsItWasRead) {
    std::string name(3 * 1024 * 1024 + 17, '\0');  // more than one piece of the copy
    for (std::size_t i = 0; i < name.size(); ++i) name[i] = char(i % 251);
    const Bytes original = currentFormatFile(0, 4, std::uint32_t(name.size()), name);
    struct Row {
        const char* name;
        void (*change)(const std::string& path);
        bool saved;
    };
    const Row rows[] = {
        {"unchanged", [](const std::string&) {}, true},
        {"one byte of the rest rewritten in place",
         [](const std::string& path) {
             std::fstream(path, std::ios::in | std::ios::out | std::ios::binary)
                 .seekp(400000)
                 .put('x');
             // The same second as the load: only the finer time tells.
             struct stat info {};
             ::stat(path.c_str(), &info);
             info.st_mtim.tv_nsec = (info.st_mtim.tv_nsec + 1) % 1000000000;
             const timespec times[2] = {info.st_atim, info.st_mtim};
             ::utimensat(AT_FDCWD, path.c_str(), times, 0);
         },
         false},
        {"4 KiB of the rest rewritten and its times put back as they were",
         [](const std::string& path) {
             struct stat info {};
             ::stat(path.c_str(), &info);
             std::fstream(path, std::ios::in | std::ios::out | std::ios::binary)
                 .seekp(2 * 1024 * 1024)
                 .write(std::string(4096, 'x').data(), 4096);
             // Only the change time, which no one can set, tells.
             const timespec times[2] = {info.st_atim, info.st_mtim};
             ::utimensat(AT_FDCWD, path.c_str(), times, 0);
         },
         false},
        {"grown", [](const std::string& path) { std::ofstream(path, std::ios::app) << "more"; },
         false},
        {"cut", [](const std::string& path) { ::truncate(path.c_str(), 4000); }, false},
        {"replaced by a copy of the same bytes and time",
         [](const std::string& path) {
             std::filesystem::copy_file(path, path + ".new");
             struct stat info {};
             ::stat(path.c_str(), &info);
             const timespec times[2] = {info.st_atim, info.st_mtim};
             ::utimensat(AT_FDCWD, (path + ".new").c_str(), times, 0);
             std::filesystem::rename(path + ".new", path);
         },
         false},
        {"removed", [](const std::string& path) { std::filesystem::remove(path); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LongNameSave save = prepareLongNameSave(original);
        ASSERT_TRUE(save.loaded.authorNameRest.has_value());
        row.change(save.source);
        const StageAttributes attributes{true, 4, *save.loaded.authorName};
        if (!row.saved) {
            try {
                writeStageFile(save.target, save.loaded.cells, attributes,
                               save.loaded.authorNameRest);
                ADD_FAILURE() << "saved";
            } catch (const IoError& e) {
                EXPECT_STREQ(e.what(), IoError::nameSourceChanged().what());
            }
            EXPECT_EQ(readAll(save.target), save.before);
            continue;
        }
        const std::optional<NameRest> savedRest =
            writeStageFile(save.target, save.loaded.cells, attributes, save.loaded.authorNameRest)
                .authorNameRest;
        EXPECT_TRUE(readAll(save.target) == original);
        // The next save copies the rest from the file just written, the one read gone.
        ASSERT_TRUE(savedRest.has_value());
        std::filesystem::remove(save.source);
        const std::string again = mFolder + "/again.LVX";
        writeStageFile(again, save.loaded.cells, attributes, savedRest);
        EXPECT_TRUE(readAll(again) == original);
    }
}

// A change to the rest's file while its pieces are copied, made by the write of the rest's first
// piece: what was read of it no longer stands, or the file ends before the rest does. Either way
// the save ends with the error and the target keeps what it had.
TEST_F(StageFileOnDisk, ASaveRefusesARestWhoseFileChangesWhileItIsCopied) {
    std::string name(3 * 1024 * 1024, '\0');
    for (std::size_t i = 0; i < name.size(); ++i) name[i] = char(i % 253);
    const Bytes original = currentFormatFile(0, 4, std::uint32_t(name.size()), name);
    constexpr std::size_t kPiece = 1024 * 1024;
    struct Row {
        const char* name;
        void (*change)(const std::string& path);
    };
    const Row rows[] = {
        {"bytes already copied rewritten, the size kept",
         [](const std::string& path) {
             std::fstream(path, std::ios::in | std::ios::out | std::ios::binary)
                 .seekp(1000)
                 .write("changed", 7);
         }},
        {"cut inside the next piece",
         [](const std::string& path) {
             ::truncate(path.c_str(), 300 + 100 + kPiece + kPiece / 2);
         }},
        {"cut to the end of the piece copied",
         [](const std::string& path) { ::truncate(path.c_str(), 300 + 100 + kPiece); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LongNameSave save = prepareLongNameSave(original);
        ASSERT_TRUE(save.loaded.authorNameRest.has_value());

        SaveCalls calls = systemSaveCalls();
        int pieceWrites = 0;
        calls.write = [&](int fd, const void* data, std::size_t size) {
            if (size == kPiece && ++pieceWrites == 1) row.change(save.source);
            return systemSaveCalls().write(fd, data, size);
        };
        try {
            writeStageFile(save.target, save.loaded.cells, {true, 4, *save.loaded.authorName},
                           save.loaded.authorNameRest, calls);
            ADD_FAILURE() << "saved";
        } catch (const IoError& e) {
            EXPECT_STREQ(e.what(), IoError::nameSourceChanged().what());
        }
        EXPECT_GE(pieceWrites, 1);  // the change came mid-copy
        EXPECT_EQ(readAll(save.target), save.before);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder), {}), 2);
    }
}

// Where the folder takes no new file, a save goes in place; over the very file a long name's rest
// is copied from, it would overwrite the rest before reading it. That save writes nothing and
// says why, whether the name was edited or not, and the stage still saves anywhere else.
TEST_F(StageFileOnDisk, ALongNameIsNeverWrittenInPlaceOverTheFileItsRestComesFrom) {
    std::string name(3 * 1024 * 1024 + 5, '\0');
    for (std::size_t i = 0; i < name.size(); ++i) name[i] = char(i % 249);
    const Bytes original = currentFormatFile(0, 4, std::uint32_t(name.size()), name);
    const std::string locked = mFolder + "/locked";
    const std::string open = mFolder + "/open";
    std::filesystem::create_directory(locked);
    std::filesystem::create_directory(open);
    const std::string source = locked + "/long.LVX";
    {
        std::ofstream(source, std::ios::binary)
            .write(reinterpret_cast<const char*>(original.data()),
                   std::streamsize(original.size()));
    }
    ASSERT_EQ(::chmod(source.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(open.c_str(), 0777), 0);

    const std::string outcome = runAsOrdinaryUser([&] {
        std::string said;
        const LoadedStage loaded = readStageFile(source, CellGrid{}, 100);
        if (!loaded.authorNameRest) return std::string("no rest");
        const std::string typed = "x" + *loaded.authorName;  // a letter typed at the start
        for (const std::string& head : {typed, *loaded.authorName}) {
            try {
                writeStageFile(source, loaded.cells, {true, 4, head}, loaded.authorNameRest);
                said += "saved; ";
            } catch (const IoError& e) {
                said += std::string(e.what()) + "; ";
            }
        }
        writeStageFile(open + "/elsewhere.LVX", loaded.cells, {true, 4, typed},
                       loaded.authorNameRest);
        return said;
    });
    const std::string refused = IoError::nameRestOntoItself().what();
    EXPECT_EQ(outcome, refused + "; " + refused + "; ");
    EXPECT_TRUE(readAll(source) == original);
    EXPECT_TRUE(readAll(open + "/elsewhere.LVX") ==
                currentFormatFile(0, 4, std::uint32_t(name.size() + 1), "x" + name));
}

// A rest whose file another program changed since the load stops the save before it writes: in a
// folder the user may not write, where the file is written in place, a later refusal would leave
// it half overwritten.
TEST_F(StageFileOnDisk, ARestChangedSinceTheLoadLeavesAFileWrittenInPlaceUntouched) {
    const std::string name(3000, 'n');
    const std::string source = writeFile("long.LVX", currentFormatFile(0, 4, 3000, name));
    const std::string locked = mFolder + "/locked";
    std::filesystem::create_directory(locked);
    const std::string target = locked + "/target.LVX";
    const Bytes targetBytes = currentFormatFile(1, 1, 5, "other");
    {
        std::ofstream(target, std::ios::binary)
            .write(reinterpret_cast<const char*>(targetBytes.data()),
                   std::streamsize(targetBytes.size()));
    }
    ASSERT_EQ(::chmod(source.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(mFolder.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);

    const std::string outcome = runAsOrdinaryUser([&] {
        const LoadedStage loaded = readStageFile(source, CellGrid{}, 100);
        if (!loaded.authorNameRest) return std::string("no rest");
        std::ofstream(source, std::ios::binary | std::ios::app).put('x');
        try {
            writeStageFile(target, loaded.cells, {true, 4, *loaded.authorName},
                           loaded.authorNameRest);
            return std::string("saved");
        } catch (const IoError& e) {
            return std::string(e.what());
        }
    });
    EXPECT_EQ(outcome, IoError::nameSourceChanged().what());
    EXPECT_TRUE(readAll(target) == targetBytes);
}

TEST_F(StageFileOnDisk, SizeOfTheOpenedFileChoosesTheLayoutAndBoundsTheName) {
    // A legacy size read from disk, and a current-format file cut inside its name.
    EXPECT_EQ(readStageFile(writeFile("old.LVX", Bytes(280, 1)), CellGrid{}).cells.at(18, 11),
              part::kLegacyMarker);
    Bytes cut = currentFormatFile(0, 2, 10, "0123456789");
    cut.resize(300 + 9);
    EXPECT_EQ(readError(writeFile("cut.LVX", cut)), kReadPastEnd);
    // A damaged length far past the end of a small file is never allocated for.
    const std::string damaged =
        writeFile("damaged.LVX", currentFormatFile(0, 2, 0x7FFFFFF0, "abc"));
    allocationCounts() = {};
    EXPECT_EQ(readError(damaged), kReadPastEnd);
    EXPECT_LE(allocationCounts().largest, 4 * std::size_t{300});
}

TEST_F(StageFileOnDisk, FolderPipeAndMissingFileAreTheUsersErrors) {
    std::filesystem::create_directory(mFolder + "/stage.LVX");
    EXPECT_EQ(readError(mFolder + "/stage.LVX"), "ファイルへのアクセスが拒否されました");
    // A named pipe with no writer would block a plain open() for good.
    ASSERT_EQ(::mkfifo((mFolder + "/pipe.LVX").c_str(), 0600), 0);
    EXPECT_EQ(readError(mFolder + "/pipe.LVX"), "ファイルへのアクセスが拒否されました");
    EXPECT_EQ(readError(mFolder + "/missing.LVX"), "ファイルが見つかりません");
    EXPECT_EQ(readError(mFolder + "/missing/a.LVX"), "ファイルが見つかりません");
}

TEST_F(StageFileOnDisk, UnreadableFileIsAccessDenied) {
    const std::string path = writeFile("locked.LVX", serializeStage(CellGrid{}, {}));
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    // Root reads any file; as an ordinary user for the length of the call, the mode applies.
    // open() checks the effective user, and root can take its identity back afterwards.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::seteuid(65534), 0);
    }
    const std::string error = readError(path);
    if (root) {
        ASSERT_EQ(::seteuid(0), 0);
    }
    EXPECT_EQ(error, "ファイルへのアクセスが拒否されました");
}

}  // namespace
}  // namespace quorl

#include "stage/stagefile.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <new>
#include <stdexcept>

#include "platform/atomicwrite.h"
#include "platform/ioerror.h"
#include "platform/readablefile.h"
#include "stage/namerestreader.h"
#include "stage/partcodes.h"

namespace quorl {
namespace {

// Header-less layouts are told apart by their size alone.
constexpr std::size_t kShortLegacySize = 247;   // 19 x 13 cells
constexpr std::size_t kNarrowLegacySize = 266;  // 19 x 14 cells
constexpr std::size_t kFullLegacySize = 280;    // 20 x 14 cells

constexpr std::int32_t kCentred = 0;
constexpr std::int32_t kNotCentred = -1;
constexpr std::int32_t kEndMark = -1;
constexpr std::uint32_t kDifficultyCount = 6;
constexpr int kNormalDifficulty = 2;
// The header, the cells and the name's length; the name follows.
constexpr std::size_t kNameOffset = 300;

std::uint32_t uint32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
    const std::uint8_t* p = bytes.data() + offset;
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

// Sequential reads over the file's bytes; running off the end is the read-past-end error.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : mBytes(bytes) {}

    std::uint8_t readByte() {
        require(1);
        return mBytes[mPosition++];
    }

    std::uint32_t readUint32() {
        require(4);
        mPosition += 4;
        return uint32At(mBytes, mPosition - 4);
    }

    std::int32_t readInt32() { return static_cast<std::int32_t>(readUint32()); }

  private:
    void require(std::size_t count) const {
        if (count > mBytes.size() - mPosition) throw IoError::readPastEnd();
    }

    std::span<const std::uint8_t> mBytes;
    std::size_t mPosition = 0;
};

void appendInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

// Reads out.size() bytes at the file's current offset into out; a file that ends first (it may
// have shrunk since its size was taken) is the read-past-end error.
void readExactly(ReadableFile& file, std::span<std::uint8_t> out) {
    if (file.read(out) != out.size()) throw IoError::readPastEnd();
}

// Room for a name as long as a file may claim; a failure is the user's error for this file.
std::string nameOfLength(std::size_t length) {
    try {
        return std::string(length, '\0');
    } catch (const std::bad_alloc&) {
        throw IoError::fromErrno(ENOMEM);
    }
}

// Sizes between the legacy ones select the next larger layout and then fail at the end of the file.
StageLayout layoutOfSize(std::uint64_t size) {
    if (size > kFullLegacySize) return StageLayout::current;
    if (size > kNarrowLegacySize) return StageLayout::legacy280;
    if (size == kShortLegacySize) return StageLayout::legacy247;
    return StageLayout::legacy266;
}

// The layout follows the file's size; bytes holds its beginning, as much as the layout reads. The
// name is left to the caller: its length is checked against the file's size and returned.
LoadedStage decodeStage(std::span<const std::uint8_t> bytes, std::uint64_t size,
                        const CellGrid& current) {
    const int lastRow = size == kShortLegacySize ? kMaxRow - 1 : kMaxRow;
    const int lastColumn = size > kNarrowLegacySize ? kMaxColumn : kMaxColumn - 1;
    const bool hasHeader = size > kFullLegacySize;

    ByteReader reader(bytes);
    LoadedStage stage{layoutOfSize(size), current, kNormalDifficulty, std::nullopt,
                      std::nullopt,       0,       std::nullopt,      std::nullopt};
    if (hasHeader) {
        stage.centred = reader.readInt32() == kCentred;
        reader.readUint32();  // field width and height: always 18 x 12, never checked
        reader.readUint32();
        const std::uint32_t difficulty = reader.readUint32();
        if (difficulty < kDifficultyCount) stage.difficulty = static_cast<int>(difficulty);
    }
    for (int column = kMinColumn; column <= lastColumn; ++column) {
        for (int row = kMinRow; row <= lastRow; ++row) {
            stage.cells.set(column, row, reader.readByte());
        }
    }
    if (hasHeader) {
        // A negative length can only come from a damaged file; it is reported like a short one.
        const std::int32_t length = reader.readInt32();
        if (length < 0 || static_cast<std::uint64_t>(length) > size - kNameOffset) {
            throw IoError::readPastEnd();
        }
        stage.authorName.emplace();
        stage.authorNameLength = static_cast<std::size_t>(length);
    } else {
        stage.cells.set(lastColumn, lastRow - 1, part::kLegacyMarker);
    }
    return stage;
}

// Everything before the name: the header, the cells and the name's length.
std::vector<std::uint8_t> stageUpToName(const CellGrid& cells, const StageAttributes& attributes,
                                        std::uint64_t nameLength) {
    if (nameLength > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::overflow_error("作者の名前が長すぎて、面ファイルの長さの欄に入りません");
    }
    std::vector<std::uint8_t> out;
    out.reserve(kNameOffset + attributes.authorName.size() + 4);
    appendInt32(out, attributes.centred ? kCentred : kNotCentred);
    appendInt32(out, kFieldColumns);
    appendInt32(out, kFieldRows);
    appendInt32(out, attributes.difficulty);
    out.insert(out.end(), cells.bytes().begin(), cells.bytes().end());
    appendInt32(out, static_cast<std::int32_t>(nameLength));
    return out;
}

}  // namespace

StageAttributes attributesAfterLoad(const LoadedStage& loaded, const StageAttributes& before) {
    return {loaded.centred.value_or(before.centred), loaded.difficulty,
            loaded.authorName.value_or(before.authorName)};
}

std::size_t stageStartLength(std::uint64_t size) {
    return static_cast<std::size_t>(std::min<std::uint64_t>(size, kNameOffset));
}

LoadedStage parseStageStart(std::span<const std::uint8_t> start, std::uint64_t size,
                            const CellGrid& current) {
    return decodeStage(start, size, current);
}

LoadedStage parseStageFile(std::span<const std::uint8_t> bytes, const CellGrid& current) {
    LoadedStage stage = decodeStage(bytes, bytes.size(), current);
    if (stage.authorName) {
        const auto* name = reinterpret_cast<const char*>(bytes.data() + kNameOffset);
        stage.authorName->assign(name, stage.authorNameLength);
    }
    return stage;
}

std::vector<std::uint8_t> serializeStage(const CellGrid& cells, const StageAttributes& attributes) {
    const std::string& name = attributes.authorName;
    std::vector<std::uint8_t> out = stageUpToName(cells, attributes, name.size());
    out.insert(out.end(), name.begin(), name.end());
    appendInt32(out, kEndMark);
    return out;
}

SavedStage writeStageFile(const std::string& path, const CellGrid& cells,
                          const StageAttributes& attributes, const std::optional<NameRest>& rest) {
    return writeStageFile(path, cells, attributes, rest, systemSaveCalls());
}

SavedStage writeStageFile(const std::string& path, const CellGrid& cells,
                          const StageAttributes& attributes, const std::optional<NameRest>& rest,
                          const SaveCalls& calls) {
    if (!rest) {
        const std::vector<std::uint8_t> bytes = serializeStage(cells, attributes);
        return {writePiecesAtomically(
                    path, [&](const SavePut& put) { put(bytes); }, std::nullopt, calls),
                std::nullopt};
    }
    // Checked before anything is written; a file changed meanwhile fails the save before its
    // rename.
    NameRestReader source(*rest);
    const std::string& head = attributes.authorName;
    std::vector<std::uint8_t> start = stageUpToName(cells, attributes, head.size() + rest->length);
    start.insert(start.end(), head.begin(), head.end());
    const FileIdentity written = writePiecesAtomically(
        path,
        [&](const SavePut& put) {
            put(start);
            source.read(put);
            std::vector<std::uint8_t> end;
            appendInt32(end, kEndMark);
            put(end);
        },
        rest->source, calls);
    return {written, NameRest{path, written, kNameOffset + head.size(), rest->length}};
}

LoadedStage readStageFile(const std::string& path, const CellGrid& current, std::size_t nameLimit) {
    // Not a folder, a pipe or a device, and never waited on: none is a stage file.
    ReadableFile file(path);

    // Only the header, the cells and the name are ever used, however big the file is: reading
    // them alone keeps the cost of any file to the order of its useful bytes.
    const std::uint64_t size = file.size();
    std::vector<std::uint8_t> head(stageStartLength(size));
    readExactly(file, head);
    LoadedStage stage = parseStageStart(head, size, current);
    stage.file = file.identity();
    if (stage.authorName) {
        const std::size_t kept = std::min(stage.authorNameLength, nameLimit);
        *stage.authorName = nameOfLength(kept);
        readExactly(file, std::span(reinterpret_cast<std::uint8_t*>(stage.authorName->data()),
                                    stage.authorName->size()));
        if (kept < stage.authorNameLength) {
            stage.authorNameRest =
                NameRest{path, file.identity(), kNameOffset + kept, stage.authorNameLength - kept};
        }
    }
    return stage;
}

}  // namespace quorl

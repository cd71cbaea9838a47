#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "stage/cellgrid.h"
#include "stage/namerest.h"

namespace quorl {

struct SaveCalls;

// The attributes a save writes beside the cells; they live in the window's controls.
struct StageAttributes {
    bool centred = false;
    int difficulty = 2;
    std::string authorName;  // code page 932 bytes
};

// The current format has a header; the three header-less legacy layouts are named by their size.
enum class StageLayout { current, legacy247, legacy266, legacy280 };

// What a load replaces. Legacy layouts leave centring and the author name as they were: nullopt.
struct LoadedStage {
    StageLayout layout = StageLayout::current;
    CellGrid cells;
    int difficulty = 2;
    std::optional<bool> centred;
    std::optional<std::string> authorName;
    // The name's whole length in the file, which authorName falls short of only when the reader
    // was asked for less of it.
    std::size_t authorNameLength = 0;
    // Where the bytes past authorName stay in the file read, when the reader kept fewer.
    std::optional<NameRest> authorNameRest;
    // The file as it was read; none for bytes decoded without one.
    std::optional<FileIdentity> file;
};

// What a save leaves: the file as written, and where a name's rest copied into it stands there.
struct SavedStage {
    FileIdentity file;
    std::optional<NameRest> authorNameRest;
};

// The attributes the window shows after a load, given those it showed before.
StageAttributes attributesAfterLoad(const LoadedStage& loaded, const StageAttributes& before);

// Decodes a whole stage file. `current` supplies the cells outside a legacy layout's block, which
// keep their values. Throws IoError::readPastEnd() for a file that ends early, a damaged name
// length (negative or past the end) included; never reads beyond `bytes` and never allocates more
// than bytes.size().
LoadedStage parseStageFile(std::span<const std::uint8_t> bytes, const CellGrid& current);

// How many of the first bytes of a file of `size` bytes decide its stage: the header and the
// cells, or a legacy layout's cells; the name is not among them.
std::size_t stageStartLength(std::uint64_t size);

// Decodes the stage of a file of `size` bytes from its first stageStartLength(size) bytes, as
// readStageFile does: the same layouts and verdicts, the name's length checked against `size` but
// none of the name read (authorName is empty, authorNameLength the whole length). Throws
// IoError::readPastEnd() where `start` is shorter than the layout needs.
LoadedStage parseStageStart(std::span<const std::uint8_t> start, std::uint64_t size,
                            const CellGrid& current);

// The current format: 16-byte header, the 280 cells in storage order, the name, the end mark.
std::vector<std::uint8_t> serializeStage(const CellGrid& cells, const StageAttributes& attributes);

constexpr std::size_t kWholeAuthorName = std::numeric_limits<std::size_t>::max();

// Reads and decodes the file at path: the layout from the opened file's size, then only the bytes
// that layout uses (at most the first 300 and the name), so that a huge file costs no more than
// its useful bytes. File-system failures throw IoError, a name too big for the memory as well.
//
// `nameLimit` keeps only the name's first bytes, and reads no more of it: the window and a preview
// need no more than the name box shows, and quorl-stage's check none of it, however long the name.
// The verdict stays the full load's: a name length that does not fit the file fails as before,
// authorNameLength gives the whole length, and authorNameRest where the rest stays.
LoadedStage readStageFile(const std::string& path, const CellGrid& current,
                          std::size_t nameLimit = kWholeAuthorName);

// Saves the stage with the writer of atomicwrite.h; the name is attributes.authorName followed by
// `rest`, copied from its file in pieces. Where that file is no longer the one the rest was read
// from, throws IoError::nameSourceChanged(), as a FileError about that file, and writes nothing. A
// save over that very file where the folder takes no new file throws IoError::nameRestOntoItself()
// and writes nothing either. Gives the file written and where the rest stands in it, for the next
// save.
SavedStage writeStageFile(const std::string& path, const CellGrid& cells,
                          const StageAttributes& attributes, const std::optional<NameRest>& rest);
// The same through the system calls given (atomicwrite.h), which a test wraps to fail a step or to
// change the rest's file while it is copied.
SavedStage writeStageFile(const std::string& path, const CellGrid& cells,
                          const StageAttributes& attributes, const std::optional<NameRest>& rest,
                          const SaveCalls& calls);

}  // namespace quorl

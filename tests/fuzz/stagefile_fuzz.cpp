#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/ioerror.h"
#include "stage/stagefile.h"

namespace {

const quorl::CellGrid& currentCells() {
    static const quorl::CellGrid grid = [] {
        quorl::CellGrid cells;
        for (int i = 0; i < quorl::kGridCells; ++i) cells.bytes()[i] = std::uint8_t(i * 13 + 1);
        return cells;
    }();
    return grid;
}

// What every successful load must satisfy, whatever the bytes.
void checkLoaded(const quorl::LoadedStage& stage, std::span<const std::uint8_t> bytes) {
    if (stage.difficulty < 0 || stage.difficulty > 5) std::abort();
    const bool hasHeader = bytes.size() > 280;
    if (stage.centred.has_value() != hasHeader || stage.authorName.has_value() != hasHeader) {
        std::abort();
    }
    if (hasHeader) {
        const auto cells = bytes.subspan(16, quorl::kGridCells);
        if (!std::equal(cells.begin(), cells.end(), stage.cells.bytes().begin())) std::abort();
        if (stage.authorName->size() > bytes.size() - 300) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        checkLoaded(quorl::parseStageFile(bytes, currentCells()), bytes);
    } catch (const quorl::IoError&) {
        // A short or damaged file is an expected outcome; anything else escapes and crashes.
    }
    return 0;
}

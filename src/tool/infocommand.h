#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "stage/cellgrid.h"

namespace quorl {

// A code outside the pickable parts and the cells (column, row; ring included) that hold it.
struct UnpickableCode {
    int code;
    std::vector<std::pair<int, int>> cells;
};

// In code order, each code's cells in storage order.
std::vector<UnpickableCode> unpickableCodes(const CellGrid& cells);

struct InfoOptions {
    bool json = false;       // one JSON object per stage, not a block of lines
    bool wholeName = false;  // in JSON, every byte of the author name, however long
};

// The most bytes of an author name that info's JSON gives unless it is asked for the whole:
// more than the editor's name box shows, and a bounded line for any name.
constexpr std::size_t kJsonNameBytes = 2001;

// `info PATH...`: layout, difficulty, centring, author name, the indicators' counts and the codes
// outside the pickable parts, as a block of lines per stage or one JSON object per stage. JSON
// gives the name's length in bytes and its first kJsonNameBytes bytes, or all of them, streamed
// from the file so that memory stays bounded. Returns the exit status: 0, or 2 when a file could
// not be read.
int showStageInfo(const std::vector<std::string>& paths, const InfoOptions& options,
                  std::ostream& out, std::ostream& err);

}  // namespace quorl

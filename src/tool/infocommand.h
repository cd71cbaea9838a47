#pragma once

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

// `info PATH...`: layout, difficulty, centring, author name, the indicators' counts and the codes
// outside the pickable parts, as a block of lines per stage or one JSON object per stage.
// Returns the exit status: 0, or 2 when a file could not be read.
int showStageInfo(const std::vector<std::string>& paths, bool json, std::ostream& out,
                  std::ostream& err);

}  // namespace quorl

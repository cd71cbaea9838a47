#pragma once

#include <vector>

#include "edit/fieldcell.h"

namespace quorl {

// The cells a straight stroke from one cell to another passes through, from first to last, each
// touching the one before it by a side or a corner (Bresenham's line).
std::vector<FieldCell> cellsOnLine(FieldCell from, FieldCell to);

}  // namespace quorl

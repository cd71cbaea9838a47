#pragma once

#include <cstdint>

#include "stage/cellgrid.h"

namespace quorl {

// Every cell, ring included, non-zero and unlike its neighbours, so a lost or moved cell shows.
inline CellGrid patternedGrid(unsigned salt = 0) {
    CellGrid grid;
    for (unsigned i = 0; i < kGridCells; ++i) {
        grid.bytes()[i] = static_cast<std::uint8_t>((i * 37 + salt) % 255 + 1);
    }
    return grid;
}

// Whether two grids agree on the 64 border-ring cells.
inline bool sameRing(const CellGrid& a, const CellGrid& b) {
    for (int x = kMinColumn; x <= kMaxColumn; ++x) {
        for (int y = kMinRow; y <= kMaxRow; ++y) {
            if (!isFieldCell(x, y) && a.at(x, y) != b.at(x, y)) return false;
        }
    }
    return true;
}

}  // namespace quorl

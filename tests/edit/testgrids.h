#pragma once

#include <cstdint>

#include "edit/editorstate.h"
#include "stage/cellgrid.h"
#include "stage/partcodes.h"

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

// A stage in the middle of an edit: changed cells and undo point, a part picked, not loaded nor
// saved.
inline EditorState editedStage() {
    EditorState s;
    s.cells = patternedGrid(7);
    s.undo = patternedGrid(8);
    s.stageFolder = "/stages/";
    s.fileName = "Castle.LVX";
    s.modified = true;
    s.part.set(part::kEntrance);
    return s;
}

}  // namespace quorl

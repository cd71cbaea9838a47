#pragma once

#include <cstdint>

#include "stage/cellgrid.h"

namespace quorl {

// Shifts by one cell over columns 0..18 and rows 0..12: the field plus the right and bottom
// border lines. Up and Left lose the line pushed off; Down and Right park it in the ring.
void shiftUp(CellGrid& cells);
void shiftDown(CellGrid& cells);
void shiftLeft(CellGrid& cells);
void shiftRight(CellGrid& cells);

// Mirrors of the field read from a copy of the grid taken into scratch; the ring is untouched.
void flipHorizontal(CellGrid& cells, CellGrid& scratch);
void flipVertical(CellGrid& cells, CellGrid& scratch);

// The left 12 x 12 square of the field a quarter turn anticlockwise, read from its copy in
// scratch: new (x, y) = old (11 - y, x). Columns 12..17 and the ring are untouched.
void rotateLeftSquare(CellGrid& cells, CellGrid& scratch);

// An empty field with a stone-walled floor room in its middle; the ring is untouched.
void buildRoom(CellGrid& cells);

void fillField(CellGrid& cells, std::uint8_t code);

}  // namespace quorl

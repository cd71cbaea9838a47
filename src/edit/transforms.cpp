#include "edit/transforms.h"

#include "stage/partcodes.h"

namespace quorl {
namespace {

// The shifts' region: field plus the right border column and the bottom border row.
constexpr int kShiftLastColumn = kFieldColumns;  // 18
constexpr int kShiftLastRow = kFieldRows;        // 12
constexpr int kSquareSize = kFieldRows;          // 12

void fillRect(CellGrid& cells, int firstColumn, int lastColumn, int firstRow, int lastRow,
              std::uint8_t code) {
    for (int x = firstColumn; x <= lastColumn; ++x) {
        for (int y = firstRow; y <= lastRow; ++y) cells.set(x, y, code);
    }
}

}  // namespace

void shiftUp(CellGrid& cells) {
    for (int x = 0; x <= kShiftLastColumn; ++x) {
        for (int y = 0; y < kFieldRows - 1; ++y) cells.set(x, y, cells.at(x, y + 1));
        cells.set(x, kFieldRows - 1, part::kEmpty);
    }
}

void shiftDown(CellGrid& cells) {
    for (int x = 0; x <= kShiftLastColumn; ++x) {
        for (int y = kShiftLastRow; y >= 1; --y) cells.set(x, y, cells.at(x, y - 1));
        cells.set(x, 0, part::kEmpty);
    }
}

void shiftLeft(CellGrid& cells) {
    for (int x = 0; x < kFieldColumns - 1; ++x) {
        for (int y = 0; y <= kShiftLastRow; ++y) cells.set(x, y, cells.at(x + 1, y));
    }
    fillRect(cells, kFieldColumns - 1, kFieldColumns - 1, 0, kShiftLastRow, part::kEmpty);
}

void shiftRight(CellGrid& cells) {
    for (int x = kShiftLastColumn; x >= 1; --x) {
        for (int y = 0; y <= kShiftLastRow; ++y) cells.set(x, y, cells.at(x - 1, y));
    }
    fillRect(cells, 0, 0, 0, kShiftLastRow, part::kEmpty);
}

void flipHorizontal(CellGrid& cells, CellGrid& scratch) {
    scratch = cells;
    for (int x = 0; x < kFieldColumns; ++x) {
        for (int y = 0; y < kFieldRows; ++y) cells.set(x, y, scratch.at(kFieldColumns - 1 - x, y));
    }
}

void flipVertical(CellGrid& cells, CellGrid& scratch) {
    scratch = cells;
    for (int x = 0; x < kFieldColumns; ++x) {
        for (int y = 0; y < kFieldRows; ++y) cells.set(x, y, scratch.at(x, kFieldRows - 1 - y));
    }
}

void rotateLeftSquare(CellGrid& cells, CellGrid& scratch) {
    for (int x = 0; x < kSquareSize; ++x) {
        for (int y = 0; y < kSquareSize; ++y) scratch.set(x, y, cells.at(x, y));
    }
    for (int x = 0; x < kSquareSize; ++x) {
        for (int y = 0; y < kSquareSize; ++y) cells.set(x, y, scratch.at(kSquareSize - 1 - y, x));
    }
}

void buildRoom(CellGrid& cells) {
    fillField(cells, part::kEmpty);
    fillRect(cells, 4, 13, 3, 8, part::kStoneWall);
    fillRect(cells, 5, 12, 4, 7, part::kFloor);
}

void fillField(CellGrid& cells, std::uint8_t code) {
    fillRect(cells, 0, kFieldColumns - 1, 0, kFieldRows - 1, code);
}

}  // namespace quorl

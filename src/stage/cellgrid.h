#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

namespace quorl {

// The stage's cells: the 18 x 12 field inside a border ring that is stored but never shown.
constexpr int kMinColumn = -1;
constexpr int kMaxColumn = 18;
constexpr int kMinRow = -1;
constexpr int kMaxRow = 12;
constexpr int kGridColumns = kMaxColumn - kMinColumn + 1;  // 20
constexpr int kGridRows = kMaxRow - kMinRow + 1;           // 14
constexpr int kGridCells = kGridColumns * kGridRows;       // 280
constexpr int kFieldColumns = 18;
constexpr int kFieldRows = 12;

// Raised for a cell index outside the grid; never wrapped into a neighbouring column.
class RangeError : public std::out_of_range {
  public:
    RangeError();
};

class CellGrid {
  public:
    using Bytes = std::array<std::uint8_t, kGridCells>;

    // Column-major: column -1 rows -1..12, then column 0, ... up to column 18.
    static int indexOf(int column, int row);

    std::uint8_t at(int column, int row) const { return mCells[indexOf(column, row)]; }
    void set(int column, int row, std::uint8_t code) { mCells[indexOf(column, row)] = code; }

    // The whole block, in storage order, as the stage file and the undo copies move it.
    Bytes& bytes() { return mCells; }
    const Bytes& bytes() const { return mCells; }

    void clear() { mCells.fill(0); }

    bool operator==(const CellGrid&) const = default;

  private:
    Bytes mCells{};
};

inline bool isFieldCell(int column, int row) {
    return column >= 0 && column < kFieldColumns && row >= 0 && row < kFieldRows;
}

}  // namespace quorl

#include "stage/cellgrid.h"

#include <gtest/gtest.h>

#include "stage/partcodes.h"

namespace quorl {
namespace {

TEST(CellGrid, StorageOrderIsColumnByColumnFromTheRingCorner) {
    struct Case {
        int column, row, index;
    };
    for (Case c : {Case{-1, -1, 0}, Case{-1, 12, 13}, Case{0, -1, 14}, Case{0, 0, 15},
                   Case{17, 11, 264}, Case{18, 11, 278}, Case{18, 12, 279}}) {
        EXPECT_EQ(CellGrid::indexOf(c.column, c.row), c.index) << c.column << "," << c.row;
    }
}

TEST(CellGrid, SetWritesTheByteAtItsStoragePosition) {
    CellGrid grid;
    grid.set(3, 4, 77);
    EXPECT_EQ(grid.bytes()[(3 + 1) * 14 + (4 + 1)], 77);
    EXPECT_EQ(grid.at(3, 4), 77);
    grid.bytes()[0] = 9;
    EXPECT_EQ(grid.at(-1, -1), 9);
}

TEST(CellGrid, IndexOutsideTheGridRaisesRangeErrorAndNeverWraps) {
    CellGrid grid;
    struct Case {
        int column, row;
    };
    for (Case c : {Case{-2, 0}, Case{19, 0}, Case{0, -2}, Case{0, 13}, Case{-1, 13}, Case{18, 13},
                   Case{19, -1}}) {
        EXPECT_THROW(grid.at(c.column, c.row), RangeError) << c.column << "," << c.row;
        EXPECT_THROW(grid.set(c.column, c.row, 1), RangeError) << c.column << "," << c.row;
    }
    // Row 13 of column 0 would be row -1 of column 1 if the index wrapped.
    EXPECT_EQ(grid, CellGrid{});
}

TEST(CellGrid, WholeBlockCopyCarriesTheRing) {
    CellGrid a;
    for (int i = 0; i < kGridCells; ++i) a.bytes()[i] = static_cast<std::uint8_t>(i);
    CellGrid b = a;
    EXPECT_EQ(b.at(-1, 12), 13);
    EXPECT_EQ(b.at(18, -1), static_cast<std::uint8_t>(266));
    EXPECT_EQ(b, a);
}

TEST(PartCodes, PickableTableHoldsExactlyTheSixteenParts) {
    const int pickable[] = {0, 2, 4, 5, 6, 7, 8, 24, 25, 26, 28, 29, 30, 31, 32, 36};
    int count = 0;
    for (int code = 0; code < kTileCount; ++code) count += isPickable(code) ? 1 : 0;
    EXPECT_EQ(count, 16);
    for (int code : pickable) EXPECT_TRUE(isPickable(code)) << code;
    EXPECT_FALSE(isPickable(39));
    EXPECT_FALSE(isPickable(40));
    EXPECT_FALSE(isPickable(-1));
}

}  // namespace
}  // namespace quorl

#include "edit/palettepick.h"

#include <gtest/gtest.h>

#include "edit/undo.h"
#include "testgrids.h"

namespace quorl {
namespace {

TEST(PalettePick, PixelPicksTheTileUnderItOrTheNearestEdgeTile) {
    struct Case {
        int x, y;
        bool picks;
        int code;
    };
    const Case cases[] = {
        {0, 0, true, 0},         {29, 29, true, 0},   {30, 0, false, 1},
        {29, 30, false, 10},     {150, 0, true, 5},   {185, 65, true, 26},
        {299, 119, false, 39},   {270, 60, true, 29}, {1000, 70, true, 29},  // right of it
        {60, 500, true, 32},     {-10, -10, true, 0}, {-40, 95, true, 30},   // below, left
        {5000, 5000, false, 39}, {215, -1, true, 7},
    };
    for (const Case& c : cases) {
        EditorState s;
        s.part.set(8);
        s.cells = patternedGrid();
        EXPECT_EQ(pickFromPalette(s, c.x, c.y), c.picks) << c.x << "," << c.y;
        const int expected = c.picks ? c.code : 8;
        EXPECT_EQ(s.part.code(), expected) << c.x << "," << c.y;
        EXPECT_EQ(s.part.column(), expected % 10) << c.x << "," << c.y;
        EXPECT_EQ(s.part.row(), expected / 10) << c.x << "," << c.y;
        EXPECT_EQ(s.undo, c.picks ? s.cells : CellGrid{}) << c.x << "," << c.y;
        EXPECT_FALSE(s.modified);
    }
}

TEST(PalettePick, PickThenUndoChangesNoCellButSetsModified) {
    EditorState s;
    s.cells = patternedGrid();
    ASSERT_TRUE(pickFromPalette(s, 130, 10));
    undoExchange(s);
    EXPECT_EQ(s.cells, patternedGrid());
    EXPECT_TRUE(s.modified);
}

TEST(PalettePick, PlaceholderClickKeepsTheEarlierUndoPoint) {
    EditorState s;
    s.cells = patternedGrid(1);
    ASSERT_TRUE(pickFromPalette(s, 215, 0));   // key
    s.cells.set(3, 3, 99);                     // painting since the pick
    ASSERT_FALSE(pickFromPalette(s, 40, 40));  // code 11, a placeholder
    EXPECT_EQ(s.part.code(), 7);
    undoExchange(s);
    EXPECT_EQ(s.cells, patternedGrid(1));
}

TEST(PalettePick, PickingTheCurrentPartAgainTakesANewUndoPoint) {
    EditorState s;
    ASSERT_TRUE(pickFromPalette(s, 215, 0));
    s.cells.set(0, 0, 7);
    ASSERT_TRUE(pickFromPalette(s, 215, 0));
    s.cells.set(1, 0, 7);
    undoExchange(s);
    EXPECT_EQ(s.cells.at(0, 0), 7);
    EXPECT_EQ(s.cells.at(1, 0), 0);
}

}  // namespace
}  // namespace quorl

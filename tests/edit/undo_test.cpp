#include "edit/undo.h"

#include <gtest/gtest.h>

#include "testgrids.h"

namespace quorl {
namespace {

TEST(Undo, BeforeAnyUndoPointTheGridBecomesZerosAndASecondUndoBringsItBack) {
    EditorState s;
    const CellGrid start = patternedGrid();
    s.cells = start;

    undoExchange(s);
    EXPECT_EQ(s.cells, CellGrid{});  // ring included
    EXPECT_EQ(s.undo, start);
    EXPECT_TRUE(s.modified);

    undoExchange(s);
    EXPECT_EQ(s.cells, start);
    EXPECT_EQ(s.undo, CellGrid{});
}

TEST(Undo, TwoUndosInARowGiveTheStartBackAndLeaveModifiedSet) {
    EditorState s;
    const CellGrid atPoint = patternedGrid(1);
    const CellGrid edited = patternedGrid(2);
    s.cells = atPoint;
    saveUndoCopy(s);
    s.cells = edited;

    undoExchange(s);
    EXPECT_EQ(s.cells, atPoint);
    EXPECT_EQ(s.undo, edited);
    s.modified = false;
    undoExchange(s);
    EXPECT_EQ(s.cells, edited);
    EXPECT_EQ(s.undo, atPoint);
    EXPECT_TRUE(s.modified);
}

TEST(Undo, UndoPointCopiesTheWholeGridAndLeavesCellsAndFlagsAlone) {
    EditorState s;
    s.cells = patternedGrid(3);
    s.undo = patternedGrid(4);
    saveUndoCopy(s);
    EXPECT_EQ(s.undo, patternedGrid(3));
    EXPECT_EQ(s.cells, patternedGrid(3));
    EXPECT_FALSE(s.modified);
}

}  // namespace
}  // namespace quorl

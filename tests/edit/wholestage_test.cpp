#include "edit/wholestage.h"

#include <gtest/gtest.h>

#include <functional>

#include "edit/transforms.h"
#include "edit/undo.h"
#include "stage/partcodes.h"
#include "testgrids.h"

namespace quorl {
namespace {

TEST(WholeStage, RoomAndFillStartAnUnsavedStageAndKeepTheRing) {
    struct Case {
        const char* name;
        void (*run)(EditorState&);
        std::function<void(CellGrid&)> expectedField;
    };
    const Case cases[] = {
        {"room", startRoomStage, buildRoom},
        // The fill uses the part as it stood before the command reset it.
        {"fill", startFilledStage, [](CellGrid& g) { fillField(g, part::kEntrance); }},
    };
    for (const Case& c : cases) {
        EditorState s = editedStage();
        const CellGrid before = s.cells;
        c.run(s);
        CellGrid expected = before;
        c.expectedField(expected);
        EXPECT_EQ(s.cells, expected) << c.name;
        EXPECT_TRUE(sameRing(s.cells, before)) << c.name;
        EXPECT_EQ(s.undo, before) << c.name;
        EXPECT_EQ(s.fileName, "NoSaved.LVX") << c.name;
        EXPECT_EQ(s.stageFolder, "/stages/") << c.name;
        EXPECT_EQ(s.part.code(), 0) << c.name;
        EXPECT_EQ(s.part.column(), 0) << c.name;
        EXPECT_EQ(s.part.row(), 0) << c.name;
        EXPECT_FALSE(s.modified) << c.name;

        undoExchange(s);
        EXPECT_EQ(s.cells, before) << c.name;
        EXPECT_EQ(s.fileName, "NoSaved.LVX") << c.name;
        EXPECT_TRUE(s.modified) << c.name;
    }
}

TEST(WholeStage, FillWithEmptyClearsTheFieldOnly) {
    EditorState s = editedStage();
    s.part.set(part::kEmpty);
    startFilledStage(s);
    for (int x = 0; x < kFieldColumns; ++x) {
        for (int y = 0; y < kFieldRows; ++y) EXPECT_EQ(s.cells.at(x, y), 0) << x << "," << y;
    }
    EXPECT_TRUE(sameRing(s.cells, patternedGrid(7)));
}

TEST(WholeStage, EditingCommandsTakeAnUndoPointAndSetModified) {
    struct Case {
        const char* name;
        std::function<void(EditorState&)> command;
        std::function<void(CellGrid&)> transform;
    };
    CellGrid unusedScratch;
    const Case cases[] = {
        {"up", [](EditorState& s) { shiftStage(s, Shift::Up); }, shiftUp},
        {"down", [](EditorState& s) { shiftStage(s, Shift::Down); }, shiftDown},
        {"left", [](EditorState& s) { shiftStage(s, Shift::Left); }, shiftLeft},
        {"right", [](EditorState& s) { shiftStage(s, Shift::Right); }, shiftRight},
        {"horizontal", [](EditorState& s) { flipStage(s, Flip::Horizontal); },
         [&](CellGrid& g) { flipHorizontal(g, unusedScratch); }},
        {"vertical", [](EditorState& s) { flipStage(s, Flip::Vertical); },
         [&](CellGrid& g) { flipVertical(g, unusedScratch); }},
        {"rotate", rotateStage, [&](CellGrid& g) { rotateLeftSquare(g, unusedScratch); }},
    };
    for (const Case& c : cases) {
        EditorState s = editedStage();
        s.modified = false;
        const CellGrid before = s.cells;
        c.command(s);
        CellGrid expected = before;
        c.transform(expected);
        EXPECT_EQ(s.cells, expected) << c.name;
        EXPECT_EQ(s.undo, before) << c.name;
        EXPECT_TRUE(s.modified) << c.name;
        EXPECT_EQ(s.fileName, "Castle.LVX") << c.name;
        EXPECT_EQ(s.part.code(), part::kEntrance) << c.name;

        undoExchange(s);  // ring cells a shift moved come back too
        EXPECT_EQ(s.cells, before) << c.name;
    }
}

}  // namespace
}  // namespace quorl

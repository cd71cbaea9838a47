#include "edit/historysteps.h"

#include <gtest/gtest.h>

#include <functional>

#include "blockdesk.h"
#include "edit/session.h"
#include "edit/undo.h"
#include "edit/wholestage.h"
#include "testgrids.h"

namespace quorl {
namespace {

constexpr unsigned kL = kLeftButton;

// A session as a load leaves it, painting the key wall.
struct Session : BlockDesk {
    Session() {
        LoadedStage loaded;
        loaded.cells = patternedGrid(3);
        takeLoadedStage(s, loaded, "/stages/a.LVX", shown);
        s.paintArmed = true;
        s.part.set(part::kKeyWall);
    }
    void stroke(int fromX, int toX, int y) {
        mouse.press(kL, fromX, y);
        mouse.move(kL, toX, y);
        mouse.release(0, toX, y);
    }
    bool back() { return stepBack(s, shown); }
    bool forward() { return stepForward(s, shown); }

    ShownAttributes shown{false, 2, u"Taro"};
};

TEST(HistorySteps, EveryCommandIsOneStepThatComesBackWhole) {
    struct Row {
        const char* name;
        std::function<void(Session&)> command;
        // Room and fill: the new stage counts as unmodified, and the stage loaded before no more.
        bool newStage = false;
    };
    const Row rows[] = {
        {"a stroke over many cells", [](Session& d) { d.stroke(5, 205, 45); }},
        {"a press without a move", [](Session& d) { d.stroke(65, 65, 45); }},
        {"a paste",
         [](Session& d) {
             d.select(25, 25, 65, 45);
             d.blocks.armPaste();
             d.mouse.press(kL, 205, 125);
             d.mouse.release(0, 205, 125);
         }},
        {"a shift", [](Session& d) { shiftStage(d.s, Shift::Left); }},
        {"a flip", [](Session& d) { flipStage(d.s, Flip::Vertical); }},
        {"a rotation", [](Session& d) { rotateStage(d.s); }},
        {"the exchange", [](Session& d) { undoExchange(d.s); }},
        {"the fill", [](Session& d) { startFilledStage(d.s); }, true},
        {"the room", [](Session& d) { startRoomStage(d.s); }, true},
        {"a difficulty",
         [](Session& d) {
             d.shown.difficulty = 0;
             markAttributeEdited(d.s, d.shown);
         }},
        {"centring",
         [](Session& d) {
             d.shown.centred = true;
             markAttributeEdited(d.s, d.shown);
         }},
        {"a name typed",
         [](Session& d) {
             for (const char16_t* name : {u"Taro ", u"Taro Y", u"Taro Ya"}) {
                 d.shown.authorName = name;
                 markNameTyped(d.s, d.shown);
             }
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Session d;
        d.stroke(5, 45, 205);  // a step before, which must stay
        const CellGrid cellsBefore = d.s.cells;
        const ShownAttributes shownBefore = d.shown;

        row.command(d);
        const CellGrid cellsAfter = d.s.cells;
        const ShownAttributes shownAfter = d.shown;
        ASSERT_TRUE(cellsAfter != cellsBefore || shownAfter != shownBefore);
        const CellGrid undoAfter = d.s.undo;

        ASSERT_TRUE(d.back());
        EXPECT_EQ(d.s.cells, cellsBefore);
        EXPECT_EQ(d.shown, shownBefore);
        EXPECT_TRUE(d.s.modified);       // the first stroke is still there
        EXPECT_EQ(d.s.undo, undoAfter);  // the exchange's grid is its own
        ASSERT_TRUE(d.forward());
        EXPECT_EQ(d.s.cells, cellsAfter);
        EXPECT_EQ(d.shown, shownAfter);
        ASSERT_TRUE(d.back());
        ASSERT_TRUE(d.back());
        EXPECT_EQ(d.s.modified, row.newStage);  // as loaded
        EXPECT_EQ(d.s.cells, patternedGrid(3));
        EXPECT_FALSE(d.back());
    }
}

TEST(HistorySteps, TheExchangeStaysOneStepBesideTheHistory) {
    // Three strokes and the exchange takes them all back at once; the history goes one at a time.
    Session d;
    saveUndoCopy(d.s);
    d.stroke(5, 45, 5);
    d.stroke(5, 45, 45);
    d.stroke(5, 45, 85);
    const CellGrid painted = d.s.cells;
    undoExchange(d.s);
    EXPECT_EQ(d.s.cells, patternedGrid(3));
    ASSERT_TRUE(d.back());
    EXPECT_EQ(d.s.cells, painted);
    ASSERT_TRUE(d.back());
    EXPECT_EQ(d.s.cells.at(1, 2), painted.at(1, 2)) << "the second stroke stays";
    EXPECT_EQ(d.s.cells.at(1, 4), patternedGrid(3).at(1, 4)) << "the third is gone";
}

TEST(HistorySteps, TheModifiedFlagIsClearExactlyWhereTheStageWasSaved) {
    Session d;
    d.stroke(5, 45, 5);
    EXPECT_TRUE(d.s.modified);
    markSaved(d.s, FileIdentity{});
    d.stroke(5, 45, 45);
    EXPECT_TRUE(d.s.modified);
    d.back();
    EXPECT_FALSE(d.s.modified);
    d.back();
    EXPECT_TRUE(d.s.modified);  // as loaded, but not as saved
    d.forward();
    EXPECT_FALSE(d.s.modified);

    // The room's new stage counts as unmodified; the stage it replaced is modified again.
    startRoomStage(d.s);
    EXPECT_FALSE(d.s.modified);
    d.back();
    EXPECT_TRUE(d.s.modified);
    d.forward();
    EXPECT_FALSE(d.s.modified);
}

TEST(HistorySteps, ALoadAndARecoveredSessionStartTheHistoryAnew) {
    Session d;
    d.stroke(5, 45, 5);
    LoadedStage loaded;
    loaded.cells = patternedGrid(5);
    takeLoadedStage(d.s, loaded, "/stages/b.LVX", d.shown);
    EXPECT_FALSE(d.back());
    EXPECT_EQ(d.s.cells, patternedGrid(5));

    d.stroke(5, 45, 5);
    RecoveryCopy copy;
    copy.cells = patternedGrid(6);
    takeRecoveredStage(d.s, copy, d.shown);
    EXPECT_FALSE(d.back());
    d.stroke(5, 45, 5);
    d.back();
    EXPECT_TRUE(d.s.modified);  // no file holds the recovered stage
}

TEST(HistorySteps, AStrokeWhoseReleaseWentAstrayEndsAtTheNextPress) {
    Session d;
    d.mouse.press(kL, 5, 5);
    d.mouse.move(kL, 45, 5);
    const CellGrid first = d.s.cells;
    d.stroke(5, 45, 45);
    ASSERT_TRUE(d.back());
    EXPECT_EQ(d.s.cells, first);
    ASSERT_TRUE(d.back());
    EXPECT_EQ(d.s.cells, patternedGrid(3));
}

TEST(HistorySteps, AStepBackDuringAStrokeTakesWhatItPaintedSoFar) {
    Session d;
    d.mouse.press(kL, 5, 5);
    d.mouse.move(kL, 45, 5);
    ASSERT_TRUE(d.back());
    EXPECT_EQ(d.s.cells, patternedGrid(3));
    EXPECT_FALSE(d.s.modified);
    d.mouse.release(0, 45, 5);
    EXPECT_FALSE(d.back());
}

}  // namespace
}  // namespace quorl

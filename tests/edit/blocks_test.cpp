#include "edit/blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "blockdesk.h"
#include "stage/partcodes.h"
#include "testgrids.h"

namespace quorl {
namespace {

constexpr unsigned kR = kRightButton;
constexpr unsigned kLR = kLeftButton | kRightButton;

struct Step {
    enum { Press, Move, Release } event;
    unsigned buttons;
    int x, y;
};

void run(BlockDesk& d, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.event) {
            case Step::Press:
                d.mouse.press(step.buttons, step.x, step.y);
                break;
            case Step::Move:
                d.mouse.move(step.buttons, step.x, step.y);
                break;
            case Step::Release:
                d.mouse.release(step.buttons, step.x, step.y);
                break;
        }
    }
}

TEST(Blocks, ASelectionGrowsOnlyRightOfAndBelowItsAnchorAndCopiesWhatItCovers) {
    struct Case {
        const char* name;
        std::vector<Step> steps;  // a release at the last position follows
        SelectionRect rect;
    };
    const Case cases[] = {
        {"right and down", {{Step::Press, kR, 25, 25}, {Step::Move, kR, 85, 65}}, {1, 1, 4, 3}},
        {"back toward the anchor",
         {{Step::Press, kR, 25, 25}, {Step::Move, kR, 125, 125}, {Step::Move, kR, 45, 45}},
         {1, 1, 2, 2}},
        {"left of the anchor",
         {{Step::Press, kR, 65, 65}, {Step::Move, kR, 25, 125}},
         {3, 3, 3, 3}},
        {"above the anchor", {{Step::Press, kR, 65, 65}, {Step::Move, kR, 125, 25}}, {3, 3, 3, 3}},
        {"left after growing",
         {{Step::Press, kR, 65, 65}, {Step::Move, kR, 125, 125}, {Step::Move, kR, 25, 145}},
         {3, 3, 6, 6}},
        {"past the right and bottom edges",
         {{Step::Press, kR, 305, 205}, {Step::Move, kR, 1000, 900}},
         {15, 10, 17, 11}},
        {"the whole field",
         {{Step::Press, kR, -5, -5}, {Step::Move, kR, 359, 239}},
         {0, 0, 17, 11}},
        {"a left press during the selection",
         {{Step::Press, kR, 25, 25}, {Step::Press, kLR, 65, 45}},
         {1, 1, 3, 2}},
        {"a right press into a selection left open",
         {{Step::Press, kR, 25, 25}, {Step::Press, kR, 105, 45}},
         {1, 1, 5, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BlockDesk d;
        d.s.cells = patternedGrid();
        d.s.part.set(part::kKey);
        run(d, k.steps);
        d.mouse.release(0, k.steps.back().x, k.steps.back().y);

        EXPECT_EQ(d.blocks.selection(), k.rect);
        EXPECT_FALSE(d.blocks.selecting());
        EXPECT_TRUE(d.blocks.blockCopied());
        EXPECT_EQ(d.log.back(), "button on");
        EXPECT_EQ(d.pictures.misuses, 0);
        EXPECT_FALSE(d.pictures.held);
        for (int i = 0; i < k.rect.width(); ++i) {
            for (int j = 0; j < k.rect.height(); ++j) {
                EXPECT_EQ(d.blocks.copyBuffer()[i][j],
                          d.s.cells.at(k.rect.anchorColumn + i, k.rect.anchorRow + j))
                    << i << "," << j;
            }
        }
        EXPECT_EQ(d.s.cells, patternedGrid());
        EXPECT_EQ(d.s.undo, CellGrid{});
        // Only a single cell is picked.
        const bool single = k.rect.width() == 1 && k.rect.height() == 1;
        const std::uint8_t anchorCode = d.s.cells.at(k.rect.anchorColumn, k.rect.anchorRow);
        EXPECT_EQ(d.s.part.code(), single ? anchorCode : part::kKey);
    }
}

TEST(Blocks, TheSelectionFrameFollowsThePointerOnTheCleanPicture) {
    BlockDesk d;
    run(d, {{Step::Press, kR, 25, 25},
            {Step::Move, kR, 85, 65},
            {Step::Move, kR, 5, 65},
            {Step::Release, 0, 5, 65}});
    EXPECT_EQ(d.log,
              (std::vector<std::string>{"take", "white 1,1 4x3", "clean", "release", "button on"}));
}

TEST(Blocks, ASingleCellPickMakesAnyCodeCurrentAndPaintingPlacesIt) {
    struct Case {
        const char* name;
        std::uint8_t code;
        int tileColumn, tileRow;
    };
    const Case cases[] = {
        {"a palette part", part::kKey, 7, 0},
        {"a placeholder", 1, 1, 0},
        {"the last code with a tile", part::kLegacyMarker, 9, 3},
        {"a code without a tile", 45, 5, 4},
        {"the highest code", 255, 5, 25},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BlockDesk d;
        d.s.part.set(part::kBomb);
        d.s.cells.set(4, 3, k.code);
        d.select(85, 65, 95, 75);

        EXPECT_EQ(d.s.part.code(), k.code);
        EXPECT_EQ(d.s.part.column(), k.tileColumn);
        EXPECT_EQ(d.s.part.row(), k.tileRow);
        EXPECT_EQ(std::count(d.log.begin(), d.log.end(), "part"), 1);
        EXPECT_EQ(d.s.undo, CellGrid{});

        d.mouse.move(0, 205, 205);
        d.mouse.press(kLeftButton, 205, 205);
        EXPECT_EQ(d.s.cells.at(10, 10), k.code);
        EXPECT_EQ(d.painter.tiles, (std::vector<PaintedTile>{{{10, 10}, k.tileColumn, k.tileRow}}));
    }
}

TEST(Blocks, APasteIsOpaqueAndDropsWhatFallsPastTheRightAndBottomEdges) {
    struct Case {
        const char* name;
        FieldCell from, to;  // the copied block's corners
        FieldCell at;        // where it is pasted
        int keptColumns, keptRows;
    };
    const Case cases[] = {
        {"whole field at the origin", {0, 0}, {17, 11}, {0, 0}, 18, 12},
        {"whole field one cell in", {0, 0}, {17, 11}, {1, 1}, 17, 11},
        {"whole field at the last cell", {0, 0}, {17, 11}, {17, 11}, 1, 1},
        {"inside the field", {2, 3}, {4, 4}, {9, 6}, 3, 2},
        {"near the right edge", {2, 3}, {4, 4}, {16, 6}, 2, 2},
        {"near the bottom edge", {2, 3}, {4, 4}, {9, 11}, 3, 1},
        {"onto itself", {2, 3}, {4, 4}, {2, 3}, 3, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BlockDesk d;
        CellGrid source = patternedGrid();
        source.set(k.from.column, k.from.row, part::kEmpty);  // empty cells are pasted too
        d.s.cells = source;
        d.select(k.from.column * 20, k.from.row * 20, k.to.column * 20 + 19, k.to.row * 20 + 19);
        d.s.cells.bytes().fill(part::kFloor);
        d.blocks.armPaste();
        d.mouse.press(kLeftButton, k.at.column * 20 + 10, k.at.row * 20 + 10);

        CellGrid expected;
        expected.bytes().fill(part::kFloor);
        for (int i = 0; i < k.keptColumns; ++i) {
            for (int j = 0; j < k.keptRows; ++j) {
                expected.set(k.at.column + i, k.at.row + j,
                             source.at(k.from.column + i, k.from.row + j));
            }
        }
        EXPECT_EQ(d.s.cells, expected);
        EXPECT_FALSE(d.blocks.pasteArmed());
        EXPECT_FALSE(d.window.buttonArmed);
        EXPECT_FALSE(d.pictures.held);
        EXPECT_EQ(d.pictures.misuses, 0);
        EXPECT_EQ(d.log.back(), "button on");
    }
}

TEST(Blocks, ArmingAPasteCountsAsAChangeAndNeedsACopiedBlock) {
    BlockDesk d;
    d.blocks.armPaste();  // nothing copied yet
    EXPECT_FALSE(d.blocks.pasteArmed());
    EXPECT_FALSE(d.s.modified);
    EXPECT_TRUE(d.s.paintArmed);
    EXPECT_TRUE(d.log.empty());

    d.s.cells = patternedGrid();
    d.select(25, 25, 65, 65);
    EXPECT_FALSE(d.s.modified);  // a copy changes nothing
    d.log.clear();
    d.s.paintArmed = true;
    d.blocks.armPaste();
    EXPECT_TRUE(d.blocks.pasteArmed());
    EXPECT_TRUE(d.s.modified);
    EXPECT_FALSE(d.s.paintArmed);
    EXPECT_EQ(d.log, (std::vector<std::string>{"button armed", "take"}));

    // Pasted at its own anchor the grid stays as it was, and the stage is still changed.
    d.mouse.press(kLeftButton, 25, 25);
    EXPECT_EQ(d.s.cells, patternedGrid());
    EXPECT_TRUE(d.s.modified);

    // The block stays copied: it can be pasted again. A save while the paste is armed clears
    // the flag, and the paste that follows is a change of its own.
    d.blocks.armPaste();
    d.s.modified = false;
    d.mouse.press(kLeftButton, 205, 205);
    EXPECT_EQ(d.s.cells.at(12, 10), patternedGrid().at(3, 1));
    EXPECT_TRUE(d.s.modified);
}

// The preview is of the copied block, not of what the grid holds under it or held there since.
TEST(Blocks, ThePastePreviewFollowsThePointerWithTheCopiedBlock) {
    BlockDesk d;
    d.s.cells = patternedGrid();
    d.select(25, 25, 65, 45);  // 3 x 2 at (1, 1)
    d.s.cells.bytes().fill(part::kFloor);
    d.blocks.armPaste();
    d.log.clear();
    d.mouse.move(0, 125, 105);
    d.mouse.move(0, 359, 239);  // the frame is not clamped to the field
    EXPECT_EQ(d.log, (std::vector<std::string>{"cyan 6,5 3x2", "cyan 17,11 3x2"}));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 2; ++j) {
            EXPECT_EQ(d.pictures.previewed.at(i).at(j), patternedGrid().at(1 + i, 1 + j))
                << i << "," << j;
        }
    }
    EXPECT_EQ(d.pictures.misuses, 0);
}

// Copies the 2 x 2 block at (1, 1), arms the paste and shows its preview at (5, 5).
void armWithPreview(BlockDesk& d) {
    d.select(25, 25, 45, 45);
    d.blocks.armPaste();
    d.mouse.move(0, 105, 105);
    d.log.clear();
}

TEST(Blocks, ArmingAgainTakesFreshPicturesWithoutTheLastPreview) {
    BlockDesk d;
    armWithPreview(d);
    d.blocks.armPaste();
    EXPECT_EQ(d.log, (std::vector<std::string>{"redraw", "release", "button armed", "take"}));
    EXPECT_TRUE(d.blocks.pasteArmed());
    EXPECT_EQ(d.pictures.misuses, 0);
}

TEST(Blocks, ARightPressWhileAPasteIsArmedGivesThePasteUpForANewSelection) {
    BlockDesk d;
    d.s.cells = patternedGrid();
    armWithPreview(d);

    d.mouse.press(kR, 105, 105);
    EXPECT_FALSE(d.blocks.pasteArmed());
    EXPECT_FALSE(d.window.buttonArmed);
    EXPECT_EQ(d.log, (std::vector<std::string>{"redraw", "release", "button on", "take"}));
    // A left press during that drag extends the new selection and pastes nothing.
    d.mouse.press(kLR, 165, 125);
    EXPECT_EQ(d.s.cells, patternedGrid());
    d.mouse.move(kLR, 185, 125);
    d.mouse.release(0, 185, 125);
    EXPECT_EQ(d.blocks.selection(), (SelectionRect{5, 5, 9, 6}));
    EXPECT_EQ(d.blocks.copyBuffer()[4][1], patternedGrid().at(9, 6));
    EXPECT_EQ(d.pictures.misuses, 0);
    EXPECT_FALSE(d.pictures.held);

    // The new block is the one pasted next.
    d.blocks.armPaste();
    d.mouse.press(kLeftButton, 5, 5);
    EXPECT_EQ(d.s.cells.at(4, 1), patternedGrid().at(9, 6));
}

TEST(Blocks, ToPasteIsIgnoredWhileASelectionIsOpen) {
    BlockDesk d;
    d.select(25, 25, 25, 25);
    d.mouse.press(kR, 65, 65);
    d.log.clear();
    d.blocks.armPaste();
    EXPECT_FALSE(d.blocks.pasteArmed());
    EXPECT_TRUE(d.log.empty());
    d.mouse.release(0, 65, 65);
    EXPECT_EQ(d.pictures.misuses, 0);
}

TEST(Blocks, ASelectionDroppedWhenTheStageChangesCopiesNothingAndKeepsTheEarlierBlock) {
    BlockDesk d;
    d.s.cells = patternedGrid();
    d.select(25, 25, 65, 45);  // 3 x 2 at (1, 1)
    const CopyBuffer copied = d.blocks.copyBuffer();
    d.mouse.press(kR, 105, 105);
    d.mouse.move(kR, 185, 185);
    d.log.clear();

    d.blocks.dropSelection();
    EXPECT_FALSE(d.blocks.selecting());
    EXPECT_FALSE(d.pictures.held);
    EXPECT_EQ(d.log, std::vector<std::string>{"release"});  // the caller redraws
    EXPECT_EQ(d.blocks.selection(), (SelectionRect{1, 1, 3, 2}));
    EXPECT_EQ(d.blocks.copyBuffer(), copied);

    // The release the dialog took arrives later, or never: either way nothing more happens.
    d.log.clear();
    d.mouse.release(0, 185, 185);
    d.blocks.dropSelection();
    EXPECT_TRUE(d.log.empty());
    d.blocks.armPaste();
    d.mouse.press(kLeftButton, 5, 5);
    EXPECT_EQ(d.s.cells.at(2, 1), patternedGrid().at(3, 2));
    // The earlier block's size: nothing written right of or below it.
    EXPECT_EQ(d.s.cells.at(3, 0), patternedGrid().at(3, 0));
    EXPECT_EQ(d.s.cells.at(0, 2), patternedGrid().at(0, 2));
    EXPECT_EQ(d.pictures.misuses, 0);
}

}  // namespace
}  // namespace quorl

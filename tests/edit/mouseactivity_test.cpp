#include "edit/mouseactivity.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "blockdesk.h"
#include "stage/partcodes.h"
#include "testgrids.h"

namespace quorl {
namespace {

struct Flags {
    bool paintArmed;
    bool selecting;
    bool anchorSet;
    bool pasteArmed;
    bool operator==(const Flags&) const = default;
};

Flags flagsOf(const BlockDesk& d) {
    return {d.s.paintArmed, d.blocks.selecting(), d.blocks.anchorSet(), d.blocks.pasteArmed()};
}

constexpr Flags kArmed{true, false, false, false};
constexpr Flags kHeldOff{false, false, false, false};
constexpr Flags kSelecting{false, true, true, false};
constexpr Flags kSelected{false, false, true, false};  // after the selection ended
constexpr Flags kPasteArmed{false, false, true, true};
constexpr Flags kPasted{false, false, true, false};

constexpr unsigned kNone = 0;
constexpr unsigned kL = kLeftButton;
constexpr unsigned kR = kRightButton;
constexpr unsigned kM = kMiddleButton;
constexpr unsigned kLR = kLeftButton | kRightButton;

enum class Event { Press, Move, Release };

void send(MouseActivity& activity, Event event, unsigned buttons, int x, int y) {
    switch (event) {
        case Event::Press:
            activity.press(buttons, x, y);
            break;
        case Event::Move:
            activity.move(buttons, x, y);
            break;
        case Event::Release:
            activity.release(buttons, x, y);
            break;
    }
}

// The current part in these tests: the key wall, tile (6, 2) of the strip.
constexpr std::uint8_t kPart = part::kKeyWall;
// Before a row: the block copied for the paste rows, 2 x 2 bombs at cell (1, 1).
constexpr std::uint8_t kBlockCode = part::kBomb;

enum class Before { PaintArmed, PaintHeldOff, Selecting, PasteArmed };

// Brings the desk into the row's starting state through the blocks' own operations, then forgets
// what that wrote into the log.
void prepare(BlockDesk& d, Before before) {
    switch (before) {
        case Before::PaintArmed:
            break;
        case Before::PaintHeldOff:
            d.s.paintArmed = false;  // as a load leaves it
            break;
        case Before::Selecting:
            d.mouse.press(kR, 25, 25);  // anchor at cell (1, 1)
            break;
        case Before::PasteArmed:
            for (int c = 1; c <= 2; ++c) {
                for (int r = 1; r <= 2; ++r) d.s.cells.set(c, r, kBlockCode);
            }
            d.select(25, 25, 45, 45);
            d.blocks.armPaste();
            d.s.modified = false;  // as a save while the paste is armed leaves it
            break;
    }
    d.log.clear();
}

struct DispatchCase {
    const char* name;
    Before before;
    Event event;
    unsigned buttons;
    int x, y;
    std::vector<std::string> log;
    Flags after;
    std::optional<FieldCell> painted = {};
    std::optional<FieldCell> pastedAt = {};
    std::optional<SelectionRect> selection = {};
};

TEST(MouseActivity, DispatchDecidesByTheButtonsHeldAndTheFlags) {
    using enum Event;
    using enum Before;
    const FieldCell c{3, 2};  // under pixel (65, 45)
    const std::vector<std::string> none;
    const std::vector<std::string> pasted = {"redraw", "release", "button on"};
    // clang-format off
    const DispatchCase cases[] = {
        // Painting.
        {"left press paints at once", PaintArmed, Press, kL, 65, 45, none, kArmed, c},
        {"left press while held off", PaintHeldOff, Press, kL, 65, 45, none, kHeldOff},
        {"middle press", PaintArmed, Press, kM, 65, 45, none, kArmed},
        {"middle press re-arms", PaintHeldOff, Press, kM, 65, 45, none, kArmed},
        {"left drag paints", PaintArmed, Move, kL, 65, 45, none, kArmed, c},
        {"left drag while held off", PaintHeldOff, Move, kL, 65, 45, none, kHeldOff},
        {"move, no button, re-arms", PaintHeldOff, Move, kNone, 65, 45, none, kArmed},
        {"right move re-arms", PaintHeldOff, Move, kR, 65, 45, none, kArmed},
        {"middle move re-arms", PaintHeldOff, Move, kM, 65, 45, none, kArmed},
        {"right move paints nothing", PaintArmed, Move, kR, 65, 45, none, kArmed},
        {"left release", PaintArmed, Release, kL, 65, 45, none, kArmed},
        {"release does not re-arm", PaintHeldOff, Release, kNone, 65, 45, none, kHeldOff},
        {"release outside a selection", PaintArmed, Release, kR, 65, 45, none, kArmed},
        // Selection.
        {"right press selects and holds painting off", PaintArmed, Press, kR, 65, 45, {"take"}, kSelecting, {}, {}, SelectionRect{3, 2, 3, 2}},
        {"right press during a left drag", PaintArmed, Press, kLR, 65, 45, {"take"}, kSelecting, {}, {}, SelectionRect{3, 2, 3, 2}},
        {"anchor is clamped", PaintArmed, Press, kR, 900, -3, {"take"}, kSelecting, {}, {}, SelectionRect{17, 0, 17, 0}},
        {"right press, selection still open", Selecting, Press, kR, 65, 45, {"white 1,1 3x2"}, kSelecting, {}, {}, SelectionRect{1, 1, 3, 2}},
        {"left press with the right held extends", Selecting, Press, kLR, 65, 45, {"white 1,1 3x2"}, kSelecting, {}, {}, SelectionRect{1, 1, 3, 2}},
        {"left press alone while selecting", Selecting, Press, kL, 65, 45, none, kSelecting, {}, {}, SelectionRect{1, 1, 1, 1}},
        {"right drag extends", Selecting, Move, kR, 65, 45, {"white 1,1 3x2"}, kSelecting, {}, {}, SelectionRect{1, 1, 3, 2}},
        {"extension is clamped", Selecting, Move, kLR, 900, 400, {"white 1,1 17x11"}, kSelecting, {}, {}, SelectionRect{1, 1, 17, 11}},
        {"left of the anchor is ignored", Selecting, Move, kR, 5, 85, none, kSelecting, {}, {}, SelectionRect{1, 1, 1, 1}},
        {"left drag while selecting", Selecting, Move, kL, 65, 45, none, kSelecting},
        {"release ends the selection", Selecting, Release, kR, 65, 45, {"part", "clean", "release", "button on"}, kSelected},
        {"any release ends it", Selecting, Release, kNone, 65, 45, {"part", "clean", "release", "button on"}, kSelected},
        // Paste.
        {"left press pastes", PasteArmed, Press, kL, 65, 45, pasted, kPasted, {}, c},
        {"middle press pastes", PasteArmed, Press, kM, 65, 45, pasted, kPasted, {}, c},
        {"paste is clamped", PasteArmed, Press, kL, 400, 300, pasted, kPasted, {}, FieldCell{17, 11}},
        {"right press gives the paste up and selects", PasteArmed, Press, kR, 65, 45, {"redraw", "release", "button on", "take"}, kSelecting, {}, {}, SelectionRect{3, 2, 3, 2}},
        {"preview follows the raw pixel", PasteArmed, Move, kL, -7, 300, {"cyan 0,15 2x2"}, kPasteArmed},
        {"preview left of the view", PasteArmed, Move, kNone, -25, 45, {"cyan -1,2 2x2"}, kPasteArmed},
        {"preview does not re-arm", PasteArmed, Move, kNone, 65, 45, {"cyan 3,2 2x2"}, kPasteArmed},
        {"release while paste armed", PasteArmed, Release, kL, 65, 45, none, kPasteArmed},
    };
    // clang-format on
    for (const DispatchCase& k : cases) {
        SCOPED_TRACE(k.name);
        BlockDesk d;
        d.s.part.set(kPart);
        prepare(d, k.before);
        const CellGrid before = d.s.cells;

        send(d.mouse, k.event, k.buttons, k.x, k.y);

        EXPECT_EQ(d.log, k.log);
        EXPECT_EQ(flagsOf(d), k.after);
        EXPECT_EQ(d.pictures.misuses, 0);
        EXPECT_EQ(d.window.buttonArmed, d.blocks.pasteArmed());
        if (k.selection) {
            EXPECT_EQ(d.blocks.selection(), *k.selection);
        }
        CellGrid expected = before;
        std::vector<PaintedTile> tiles;
        if (k.painted) {
            expected.set(k.painted->column, k.painted->row, kPart);
            tiles.push_back({*k.painted, 6, 2});
        }
        if (k.pastedAt) {
            for (int i = 0; i < 2; ++i) {
                for (int j = 0; j < 2; ++j) {
                    const int column = k.pastedAt->column + i, row = k.pastedAt->row + j;
                    if (isFieldCell(column, row)) expected.set(column, row, kBlockCode);
                }
            }
        }
        EXPECT_EQ(d.s.cells, expected);
        EXPECT_EQ(d.painter.tiles, tiles);
        EXPECT_EQ(d.s.modified, k.painted || k.pastedAt);
        EXPECT_EQ(d.s.undo, CellGrid{});  // neither painting nor blocks take an undo point
    }
}

// A session painting the key wall.
class Painting : public ::testing::Test {
  protected:
    Painting() { d.s.part.set(kPart); }

    BlockDesk d;
    EditorState& s = d.s;
    RecordingPainter& painter = d.painter;
    MouseActivity& activity = d.mouse;
};

TEST_F(Painting, ARightClickAfterALoadLetsNoLeftPressPaintBeforeAMove) {
    s.paintArmed = false;  // as a load leaves it
    activity.press(kR, 65, 45);
    activity.release(kNone, 65, 45);
    activity.press(kL, 65, 45);
    EXPECT_TRUE(painter.tiles.empty());
    EXPECT_EQ(s.cells, CellGrid{});

    activity.release(kNone, 65, 45);
    activity.move(kNone, 65, 45);
    activity.press(kL, 65, 45);
    // The right click picked the empty cell's part.
    EXPECT_EQ(painter.tiles, (std::vector<PaintedTile>{{{3, 2}, 0, 0}}));
}

TEST_F(Painting, ADragPaintsEveryCellBetweenTheCellsItsMovesArriveIn) {
    // Columns 2 to 15 of row 4 in 8 moves, as a fast drag sends them.
    activity.press(kL, 45, 85);
    for (int x : {85, 125, 165, 205, 245, 265, 295, 315}) activity.move(kL, x, 85);
    for (int column = 2; column <= 15; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(s.cells.at(column, 4), kPart);
    }
    EXPECT_EQ(s.cells.at(1, 4), 0);
    EXPECT_EQ(s.cells.at(16, 4), 0);
    EXPECT_EQ(painter.tiles.size(), 14u);  // each cell once

    s.modified = false;
    activity.move(kL, 319, 99);  // same cell again
    EXPECT_TRUE(s.modified);     // painting the same cell sets the flag again
    EXPECT_EQ(painter.tiles.back(), (PaintedTile{{15, 4}, 6, 2}));
    EXPECT_EQ(painter.tiles.size(), 15u);

    // Down and to the right: a line, not a staircase of the two sides.
    activity.move(kL, 355, 225);
    EXPECT_EQ(painter.tiles.back(), (PaintedTile{{17, 11}, 6, 2}));
    EXPECT_EQ(painter.tiles.size(), 15u + 7u);
    EXPECT_EQ(s.cells.at(17, 4), 0);
    EXPECT_EQ(s.cells.at(15, 11), 0);
}

TEST_F(Painting, AStrokeIsNeverJoinedToTheOneBeforeIt) {
    struct Case {
        const char* name;
        void (*between)(MouseActivity&);  // after the first stroke ended at cell (2, 1)
    };
    const Case cases[] = {
        {"released and pressed again elsewhere",
         [](MouseActivity& a) { a.release(kNone, 45, 25); }},
        {"released and moved",
         [](MouseActivity& a) {
             a.release(kNone, 45, 25);
             a.move(kNone, 200, 200);
         }},
        {"held off by a right click",
         [](MouseActivity& a) {
             a.press(kLR, 45, 25);
             a.release(kL, 45, 25);
             a.move(kNone, 45, 25);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockDesk desk;
        desk.s.part.set(kPart);
        desk.mouse.press(kL, 5, 25);
        desk.mouse.move(kL, 45, 25);
        c.between(desk.mouse);
        desk.painter.tiles.clear();
        desk.mouse.press(kL, 165, 205);
        desk.mouse.move(kL, 185, 205);
        EXPECT_EQ(desk.painter.tiles, (std::vector<PaintedTile>{{{8, 10}, 6, 2}, {{9, 10}, 6, 2}}));
    }
}

TEST(MouseActivity, ThePointersCellTruncatesTowardZeroThenClampsAndADragPaintsIt) {
    struct Case {
        const char* name;
        int x, y;
        FieldCell cell;
    };
    const Case cases[] = {
        {"top-left pixel", 0, 0, {0, 0}},
        {"last pixel of the first cell", 19, 19, {0, 0}},
        {"first pixel of the second cell", 20, 20, {1, 1}},
        {"less than a cell left and above", -19, -19, {0, 0}},
        {"more than a cell left and above", -25, -25, {0, 0}},
        {"bottom-right pixel", 359, 239, {17, 11}},
        {"just past the bottom-right", 360, 240, {17, 11}},
        {"past the right edge", 400, 100, {17, 5}},
        {"past the left edge", -30, 100, {0, 5}},
        {"past the top edge", 100, -1, {5, 0}},
        {"past the bottom edge", 100, 1000, {5, 11}},
        {"far right and above", INT_MAX, INT_MIN, {17, 0}},
        {"far left and below", INT_MIN, INT_MAX, {0, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clampedCell(c.x, c.y), c.cell);
        BlockDesk d;
        d.s.part.set(kPart);
        d.mouse.press(kL, 180, 120);
        d.mouse.move(kL, c.x, c.y);
        ASSERT_GE(d.painter.tiles.size(), 2u);
        EXPECT_EQ(d.painter.tiles.back().cell, c.cell);
        EXPECT_EQ(d.s.cells.at(c.cell.column, c.cell.row), kPart);
        EXPECT_TRUE(sameRing(d.s.cells, CellGrid{}));  // the drag never reaches the ring
    }
}

TEST(MouseActivity, PaintingPlacesTheCurrentCodeWithItsOwnTile) {
    struct Case {
        const char* name;
        std::uint8_t code;
        int tileColumn, tileRow;
    };
    const Case cases[] = {
        {"empty", 0, 0, 0},
        {"last of the first row", 7, 7, 0},
        {"within the strip", 36, 6, 3},
        {"past the palette", 57, 7, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockDesk d;
        d.s.cells.set(4, 4, 99);
        d.s.part.set(c.code);
        d.mouse.press(kL, 90, 90);
        EXPECT_EQ(d.s.cells.at(4, 4), c.code);
        EXPECT_EQ(d.painter.tiles, (std::vector<PaintedTile>{{{4, 4}, c.tileColumn, c.tileRow}}));
    }
}

TEST_F(Painting, AfterPaintingIsHeldOffOnlyAMoveWithTheLeftButtonUpReArmsIt) {
    s.paintArmed = false;  // as a load leaves it

    activity.press(kL, 10, 10);
    activity.move(kL, 50, 10);
    activity.release(kNone, 50, 10);
    activity.press(kL, 90, 10);
    EXPECT_TRUE(painter.tiles.empty());
    EXPECT_FALSE(s.modified);

    activity.move(kNone, 90, 10);
    activity.press(kL, 130, 10);
    EXPECT_EQ(painter.tiles, (std::vector<PaintedTile>{{{6, 0}, 6, 2}}));
}

TEST(MouseActivity, AfterABoxClosesTheMapTakesNothingUntilThePointerMovesWithNoButton) {
    // The second click of a double click on the box's button, and a drag that goes on from it.
    struct Row {
        const char* name;
        Before before;
        unsigned buttons;
        Flags held;       // unchanged by the clicks while held off
        Flags afterMove;  // once the pointer has moved with no button, the press is the map's
        bool paints;
    };
    const Row rows[] = {
        {"a left click paints", Before::PaintArmed, kL, kArmed, kArmed, true},
        {"a left click pastes", Before::PasteArmed, kL, kPasteArmed, kPasted, false},
        {"a right click selects", Before::PaintArmed, kR, kArmed, kSelecting, false},
        {"a middle click pastes", Before::PasteArmed, kM, kPasteArmed, kPasted, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BlockDesk d;
        d.s.part.set(kPart);
        prepare(d, row.before);
        const CellGrid before = d.s.cells;
        d.mouse.holdOffUntilMoved();
        d.mouse.press(row.buttons, 65, 45);
        d.mouse.move(row.buttons, 85, 45);
        d.mouse.release(kNone, 85, 45);
        EXPECT_TRUE(d.painter.tiles.empty());
        EXPECT_EQ(d.s.cells, before);
        EXPECT_FALSE(d.s.modified);
        EXPECT_EQ(flagsOf(d), row.held);

        d.mouse.move(kNone, 65, 45);
        d.mouse.press(row.buttons, 65, 45);
        EXPECT_EQ(flagsOf(d), row.afterMove);
        EXPECT_EQ(d.painter.tiles.size(), row.paints ? 1u : 0u);
        EXPECT_EQ(d.s.cells != before, row.paints || row.before == Before::PasteArmed);
    }
}

TEST_F(Painting, TheDragAfterAPastePaintsNothing) {
    prepare(d, Before::PasteArmed);

    activity.press(kL, 65, 45);
    activity.move(kL, 105, 45);
    activity.release(kNone, 105, 45);
    EXPECT_TRUE(painter.tiles.empty());
    activity.move(kNone, 105, 45);
    activity.move(kL, 145, 45);
    EXPECT_EQ(s.cells.at(4, 3), kBlockCode);  // the paste at (3, 2)
    EXPECT_EQ(painter.tiles, (std::vector<PaintedTile>{{{7, 2}, 6, 2}}));
}

TEST_F(Painting, ARightPressStopsAPaintDragUntilTheLeftButtonIsUpAndMoved) {
    activity.press(kL, 5, 5);
    activity.move(kL, 25, 5);
    activity.press(kLR, 45, 25);
    activity.move(kLR, 85, 65);
    activity.move(kL, 105, 65);
    activity.release(kL, 105, 65);
    activity.move(kL, 125, 65);
    EXPECT_EQ(painter.tiles, (std::vector<PaintedTile>{{{0, 0}, 6, 2}, {{1, 0}, 6, 2}}));

    activity.move(kNone, 125, 65);
    activity.press(kL, 145, 65);
    EXPECT_EQ(painter.tiles.back(), (PaintedTile{{7, 3}, 6, 2}));
    EXPECT_EQ(d.blocks.selection(), (SelectionRect{2, 1, 4, 3}));
    EXPECT_TRUE(d.blocks.blockCopied());
}

}  // namespace
}  // namespace quorl

#include "edit/mouseactivity.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "stage/partcodes.h"
#include "testgrids.h"

namespace quorl {
namespace {

struct PaintedTile {
    FieldCell cell;
    int tileColumn, tileRow;
    bool operator==(const PaintedTile&) const = default;
};

class RecordingPainter : public MapPainter {
  public:
    void paintTile(FieldCell cell, int tileColumn, int tileRow) override {
        tiles.push_back({cell, tileColumn, tileRow});
    }
    std::vector<PaintedTile> tiles;
};

std::string at(FieldCell c) {
    return std::to_string(c.column) + "," + std::to_string(c.row);
}

// Records the calls the dispatch makes. Recording only, it leaves every flag alone as the
// default hooks do; acting, it also plays the blocks feature's part in the flags.
class ScriptedBlocks : public BlockActivity {
  public:
    ScriptedBlocks(EditorState& s, bool acting) : mState(s), mActing(acting) {}

    void startSelection() override {
        calls.push_back("start");
        if (!mActing) return;
        mState.paintArmed = false;
        mState.selecting = true;
        mState.anchorSet = 0;
    }
    void takeAnchor(FieldCell c) override {
        calls.push_back("anchor " + at(c));
        if (mActing) mState.anchorSet = 1;
    }
    void extendSelection(FieldCell c) override { calls.push_back("extend " + at(c)); }
    void endSelection() override {
        calls.push_back("end");
        if (mActing) mState.selecting = false;
    }
    void pastePreview(int x, int y) override {
        calls.push_back("preview " + std::to_string(x) + "," + std::to_string(y));
    }
    void paste(FieldCell c) override {
        calls.push_back("paste " + at(c));
        if (mActing) mState.pasteArmed = false;
    }

    std::vector<std::string> calls;

  private:
    EditorState& mState;
    bool mActing;
};

struct Flags {
    bool paintArmed;
    bool selecting;
    int anchorSet;
    bool pasteArmed;
    bool operator==(const Flags&) const = default;
};

Flags flagsOf(const EditorState& s) {
    return {s.paintArmed, s.selecting, s.anchorSet, s.pasteArmed};
}

void setFlags(EditorState& s, Flags f) {
    s.paintArmed = f.paintArmed;
    s.selecting = f.selecting;
    s.anchorSet = f.anchorSet;
    s.pasteArmed = f.pasteArmed;
}

constexpr Flags kArmed{true, false, 0, false};
constexpr Flags kHeldOff{false, false, 0, false};
constexpr Flags kOpening{false, true, 0, false};  // selection started, no anchor yet
constexpr Flags kSelecting{false, true, 1, false};
constexpr Flags kSelected{false, false, 1, false};  // after the selection ended
constexpr Flags kPasteArmed{false, false, 0, true};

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

struct DispatchCase {
    const char* name;
    bool acting;
    Flags before;
    Event event;
    unsigned buttons;
    int x, y;
    std::vector<std::string> calls;
    std::optional<FieldCell> painted;
    Flags after;
};

TEST(MouseActivity, DispatchDecidesByTheButtonsHeldAndTheFlags) {
    using enum Event;
    const FieldCell c{3, 2};  // under pixel (65, 45)
    const DispatchCase cases[] = {
        // Painting, with hooks that leave the flags alone.
        {"left press paints at once", false, kArmed, Press, kL, 65, 45, {}, c, kArmed},
        {"left press while held off", false, kHeldOff, Press, kL, 65, 45, {}, {}, kHeldOff},
        {"middle press", false, kArmed, Press, kM, 65, 45, {}, {}, kArmed},
        {"middle press re-arms", false, kHeldOff, Press, kM, 65, 45, {}, {}, kArmed},
        {"right press starts only", false, kArmed, Press, kR, 65, 45, {"start"}, {}, kArmed},
        {"left drag paints", false, kArmed, Move, kL, 65, 45, {}, c, kArmed},
        {"left drag while held off", false, kHeldOff, Move, kL, 65, 45, {}, {}, kHeldOff},
        {"move, no button, re-arms", false, kHeldOff, Move, kNone, 65, 45, {}, {}, kArmed},
        {"right move re-arms", false, kHeldOff, Move, kR, 65, 45, {}, {}, kArmed},
        {"middle move re-arms", false, kHeldOff, Move, kM, 65, 45, {}, {}, kArmed},
        {"right move paints nothing", false, kArmed, Move, kR, 65, 45, {}, {}, kArmed},
        {"left release", false, kArmed, Release, kL, 65, 45, {}, {}, kArmed},
        {"release does not re-arm", false, kHeldOff, Release, kNone, 65, 45, {}, {}, kHeldOff},
        // Selection and paste, with hooks that set the flags as the blocks feature does.
        {"right press takes anchor",
         true,
         kArmed,
         Press,
         kR,
         65,
         45,
         {"start", "anchor 3,2"},
         {},
         kSelecting},
        {"right press during left drag",
         true,
         kArmed,
         Press,
         kLR,
         65,
         45,
         {"start", "anchor 3,2"},
         {},
         kSelecting},
        {"anchor is clamped",
         true,
         kArmed,
         Press,
         kR,
         900,
         -3,
         {"start", "anchor 17,0"},
         {},
         kSelecting},
        {"press into an open selection",
         true,
         kOpening,
         Press,
         kL,
         65,
         45,
         {"anchor 3,2"},
         {},
         kSelecting},
        {"right press, selection still open",
         true,
         kSelecting,
         Press,
         kR,
         65,
         45,
         {"extend 3,2"},
         {},
         kSelecting},
        {"left press while selecting", true, kSelecting, Press, kL, 65, 45, {}, {}, kSelecting},
        {"right drag extends", true, kSelecting, Move, kR, 65, 45, {"extend 3,2"}, {}, kSelecting},
        {"extension is clamped",
         true,
         kSelecting,
         Move,
         kLR,
         -30,
         400,
         {"extend 0,11"},
         {},
         kSelecting},
        {"left drag while selecting", true, kSelecting, Move, kL, 65, 45, {}, {}, kSelecting},
        {"no anchor, no extension", true, kOpening, Move, kR, 65, 45, {}, {}, kOpening},
        {"release ends the selection",
         true,
         kSelecting,
         Release,
         kR,
         65,
         45,
         {"end"},
         {},
         kSelected},
        {"any release ends it", true, kSelecting, Release, kNone, 65, 45, {"end"}, {}, kSelected},
        {"release outside a selection", true, kArmed, Release, kR, 65, 45, {}, {}, kArmed},
        {"left press pastes", true, kPasteArmed, Press, kL, 65, 45, {"paste 3,2"}, {}, kHeldOff},
        {"middle press pastes", true, kPasteArmed, Press, kM, 65, 45, {"paste 3,2"}, {}, kHeldOff},
        {"paste is clamped", true, kPasteArmed, Press, kL, 400, 300, {"paste 17,11"}, {}, kHeldOff},
        {"right press selects, paste stays armed",
         true,
         kPasteArmed,
         Press,
         kR,
         65,
         45,
         {"start", "anchor 3,2"},
         {},
         Flags{false, true, 1, true}},
        {"preview follows the raw pixel",
         true,
         kPasteArmed,
         Move,
         kL,
         -7,
         300,
         {"preview -7,300"},
         {},
         kPasteArmed},
        {"preview does not re-arm",
         true,
         kPasteArmed,
         Move,
         kNone,
         65,
         45,
         {"preview 65,45"},
         {},
         kPasteArmed},
        {"release while paste armed", true, kPasteArmed, Release, kL, 65, 45, {}, {}, kPasteArmed},
    };
    for (const DispatchCase& k : cases) {
        EditorState s;
        s.part.set(kPart);
        setFlags(s, k.before);
        RecordingPainter painter;
        ScriptedBlocks blocks(s, k.acting);
        MouseActivity activity(s, painter, blocks);

        send(activity, k.event, k.buttons, k.x, k.y);

        EXPECT_EQ(blocks.calls, k.calls) << k.name;
        EXPECT_EQ(flagsOf(s), k.after) << k.name;
        CellGrid expected;
        std::vector<PaintedTile> tiles;
        if (k.painted) {
            expected.set(k.painted->column, k.painted->row, kPart);
            tiles.push_back({*k.painted, 6, 2});
        }
        EXPECT_EQ(s.cells, expected) << k.name;
        EXPECT_EQ(painter.tiles, tiles) << k.name;
        EXPECT_EQ(s.modified, k.painted.has_value()) << k.name;
        EXPECT_EQ(s.undo, CellGrid{}) << k.name;  // painting takes no undo point
    }
}

// A map view with the default block hooks, painting the key wall: what painting alone does.
class Painting : public ::testing::Test {
  protected:
    Painting() { s.part.set(kPart); }

    EditorState s;
    RecordingPainter painter;
    BlockActivity defaults;
    MouseActivity activity{s, painter, defaults};
};

TEST_F(Painting, WithTheDefaultHooksARightPressAloneChangesNothing) {
    activity.press(kR, 65, 45);
    activity.move(kR, 125, 85);
    activity.release(kNone, 125, 85);

    EXPECT_EQ(flagsOf(s), kArmed);
    EXPECT_EQ(s.cells, CellGrid{});
    EXPECT_TRUE(painter.tiles.empty());
    EXPECT_FALSE(s.modified);
}

TEST_F(Painting, DragPaintsOnlyTheCellsMovesArriveIn) {
    activity.press(kL, 5, 5);
    activity.move(kL, 150, 5);
    activity.move(kL, 155, 19);  // same cell again
    s.modified = false;
    activity.move(kL, 159, 10);
    EXPECT_TRUE(s.modified);  // painting the same cell sets the flag again
    activity.move(kL, 300, 230);

    const std::vector<PaintedTile> expected = {
        {{0, 0}, 6, 2}, {{7, 0}, 6, 2}, {{7, 0}, 6, 2}, {{7, 0}, 6, 2}, {{15, 11}, 6, 2}};
    EXPECT_EQ(painter.tiles, expected);
    CellGrid cells;
    cells.set(0, 0, kPart);
    cells.set(7, 0, kPart);
    cells.set(15, 11, kPart);
    EXPECT_EQ(s.cells, cells);  // cells 1..6 of row 0 in between stay empty
}

TEST(MouseActivity, ADragPastAnEdgePaintsTheEdgeCellAndNeverTheRing) {
    struct Case {
        int x, y;
        FieldCell cell;
    };
    const Case cases[] = {
        {400, 100, {17, 5}}, {-30, 100, {0, 5}}, {100, -1, {5, 0}},    {100, 1000, {5, 11}},
        {-19, -19, {0, 0}},  {-25, -25, {0, 0}}, {359, 239, {17, 11}}, {360, 240, {17, 11}},
    };
    for (const Case& c : cases) {
        EditorState s;
        s.part.set(kPart);
        RecordingPainter painter;
        BlockActivity defaults;
        MouseActivity activity(s, painter, defaults);
        activity.press(kL, 180, 120);
        activity.move(kL, c.x, c.y);
        ASSERT_EQ(painter.tiles.size(), 2u);
        EXPECT_EQ(painter.tiles[1].cell, c.cell) << c.x << "," << c.y;
        EXPECT_EQ(s.cells.at(c.cell.column, c.cell.row), kPart) << c.x << "," << c.y;
        EXPECT_TRUE(sameRing(s.cells, CellGrid{})) << c.x << "," << c.y;
    }
}

TEST(MouseActivity, ClampedCellTruncatesTowardZeroThenClamps) {
    struct Case {
        int x, y;
        FieldCell cell;
    };
    const Case cases[] = {
        {0, 0, {0, 0}},
        {19, 19, {0, 0}},
        {20, 20, {1, 1}},
        {-19, -19, {0, 0}},
        {-25, -25, {0, 0}},
        {359, 239, {17, 11}},
        {360, 240, {17, 11}},
        {INT_MAX, INT_MIN, {17, 0}},
        {INT_MIN, INT_MAX, {0, 11}},
    };
    for (const Case& c : cases) EXPECT_EQ(clampedCell(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST(MouseActivity, PaintingPlacesTheCurrentCodeWithItsOwnTile) {
    struct Case {
        std::uint8_t code;
        int tileColumn, tileRow;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{7, 7, 0}, Case{36, 6, 3}, Case{57, 7, 5}}) {
        EditorState s;
        s.cells.set(4, 4, 99);
        s.part.set(c.code);
        RecordingPainter painter;
        BlockActivity defaults;
        MouseActivity activity(s, painter, defaults);
        activity.press(kL, 90, 90);
        EXPECT_EQ(s.cells.at(4, 4), c.code);
        EXPECT_EQ(painter.tiles, (std::vector<PaintedTile>{{{4, 4}, c.tileColumn, c.tileRow}}));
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

TEST(MouseActivity, TheDragAfterAPastePaintsNothing) {
    EditorState s;
    s.part.set(kPart);
    setFlags(s, kPasteArmed);
    RecordingPainter painter;
    ScriptedBlocks blocks(s, true);
    MouseActivity activity(s, painter, blocks);

    activity.press(kL, 65, 45);
    activity.move(kL, 105, 45);
    activity.release(kNone, 105, 45);
    EXPECT_TRUE(painter.tiles.empty());
    activity.move(kNone, 105, 45);
    activity.move(kL, 145, 45);
    EXPECT_EQ(blocks.calls, (std::vector<std::string>{"paste 3,2"}));
    EXPECT_EQ(painter.tiles, (std::vector<PaintedTile>{{{7, 2}, 6, 2}}));
}

TEST(MouseActivity, ARightPressStopsAPaintDragUntilTheLeftButtonIsUpAndMoved) {
    EditorState s;
    s.part.set(kPart);
    RecordingPainter painter;
    ScriptedBlocks blocks(s, true);
    MouseActivity activity(s, painter, blocks);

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
    EXPECT_EQ(blocks.calls, (std::vector<std::string>{"start", "anchor 2,1", "extend 4,3", "end"}));
}

}  // namespace
}  // namespace quorl

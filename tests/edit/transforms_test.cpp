#include "edit/transforms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "stage/partcodes.h"
#include "testgrids.h"

namespace quorl {
namespace {

struct Cell {
    int x, y;
};
// What a destination cell holds after a command: an old cell's code, or a fixed code.
using Outcome = std::variant<Cell, std::uint8_t>;
using Rule = std::function<Outcome(int x, int y)>;

bool inRect(int x, int y, int x0, int x1, int y0, int y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// Each row restates one command as "destination comes from", apart from the code's copy loops.
struct Command {
    const char* name;
    std::function<void(CellGrid&, CellGrid&)> run;
    Rule outcome;
};

const Command kCommands[] = {
    {"up", [](CellGrid& g, CellGrid&) { shiftUp(g); },
     [](int x, int y) -> Outcome {
         if (inRect(x, y, 0, 18, 0, 10)) return Cell{x, y + 1};
         if (inRect(x, y, 0, 18, 11, 11)) return std::uint8_t{0};
         return Cell{x, y};
     }},
    {"down", [](CellGrid& g, CellGrid&) { shiftDown(g); },
     [](int x, int y) -> Outcome {
         if (inRect(x, y, 0, 18, 1, 12)) return Cell{x, y - 1};
         if (inRect(x, y, 0, 18, 0, 0)) return std::uint8_t{0};
         return Cell{x, y};
     }},
    {"left", [](CellGrid& g, CellGrid&) { shiftLeft(g); },
     [](int x, int y) -> Outcome {
         if (inRect(x, y, 0, 16, 0, 12)) return Cell{x + 1, y};
         if (inRect(x, y, 17, 17, 0, 12)) return std::uint8_t{0};
         return Cell{x, y};
     }},
    {"right", [](CellGrid& g, CellGrid&) { shiftRight(g); },
     [](int x, int y) -> Outcome {
         if (inRect(x, y, 1, 18, 0, 12)) return Cell{x - 1, y};
         if (inRect(x, y, 0, 0, 0, 12)) return std::uint8_t{0};
         return Cell{x, y};
     }},
    {"horizontal flip", flipHorizontal,
     [](int x, int y) -> Outcome {
         if (inRect(x, y, 0, 17, 0, 11)) return Cell{17 - x, y};
         return Cell{x, y};
     }},
    {"vertical flip", flipVertical,
     [](int x, int y) -> Outcome {
         if (inRect(x, y, 0, 17, 0, 11)) return Cell{x, 11 - y};
         return Cell{x, y};
     }},
    {"rotation", rotateLeftSquare,
     [](int x, int y) -> Outcome {
         if (inRect(x, y, 0, 11, 0, 11)) return Cell{11 - y, x};
         return Cell{x, y};
     }},
    {"room", [](CellGrid& g, CellGrid&) { buildRoom(g); },
     [](int x, int y) -> Outcome {
         if (inRect(x, y, 5, 12, 4, 7)) return part::kFloor;
         if (inRect(x, y, 4, 13, 3, 8)) return part::kStoneWall;
         if (inRect(x, y, 0, 17, 0, 11)) return std::uint8_t{0};
         return Cell{x, y};
     }},
    {"fill with entrance", [](CellGrid& g, CellGrid&) { fillField(g, part::kEntrance); },
     [](int x, int y) -> Outcome {
         if (inRect(x, y, 0, 17, 0, 11)) return part::kEntrance;
         return Cell{x, y};
     }},
    {"fill with empty", [](CellGrid& g, CellGrid&) { fillField(g, part::kEmpty); },
     [](int x, int y) -> Outcome {
         if (inRect(x, y, 0, 17, 0, 11)) return std::uint8_t{0};
         return Cell{x, y};
     }},
};

// 280 positions do not fit in a byte, so a cell's origin is read from two runs: one on a grid
// tagged by column, one on a grid tagged by row. Tags start at 1 so a zeroed cell stands out.
std::uint8_t columnTag(int x, int) {
    return static_cast<std::uint8_t>(x + 2);
}
std::uint8_t rowTag(int, int y) {
    return static_cast<std::uint8_t>(y + 2);
}

CellGrid runTagged(const Command& command, std::uint8_t (*tag)(int, int)) {
    CellGrid grid;
    for (int x = kMinColumn; x <= kMaxColumn; ++x) {
        for (int y = kMinRow; y <= kMaxRow; ++y) grid.set(x, y, tag(x, y));
    }
    CellGrid scratch;
    scratch.bytes().fill(0xEE);  // left over from an earlier command: must not leak through
    command.run(grid, scratch);
    return grid;
}

const Command& commandNamed(std::string_view name) {
    for (const Command& command : kCommands) {
        if (command.name == name) return command;
    }
    throw std::invalid_argument("no such command");
}

TEST(Transforms, EveryCellEndsWhereTheCommandTableSays) {
    for (const Command& command : kCommands) {
        const CellGrid byColumn = runTagged(command, columnTag);
        const CellGrid byRow = runTagged(command, rowTag);
        for (int x = kMinColumn; x <= kMaxColumn; ++x) {
            for (int y = kMinRow; y <= kMaxRow; ++y) {
                const Outcome outcome = command.outcome(x, y);
                std::uint8_t wantColumn, wantRow;
                if (const Cell* source = std::get_if<Cell>(&outcome)) {
                    wantColumn = columnTag(source->x, source->y);
                    wantRow = rowTag(source->x, source->y);
                } else {
                    wantColumn = wantRow = std::get<std::uint8_t>(outcome);
                }
                EXPECT_EQ(byColumn.at(x, y), wantColumn) << command.name << " at " << x << "," << y;
                EXPECT_EQ(byRow.at(x, y), wantRow) << command.name << " at " << x << "," << y;
            }
        }
    }
}

TEST(Transforms, CellsNamedInTheCommandDescriptions) {
    struct Case {
        const char* name;
        std::string_view command;
        Cell from, to;
    };
    const Case cases[] = {
        {"top-right corner to top-left", "rotation", {11, 0}, {0, 0}},
        {"top-left corner to bottom-left", "rotation", {0, 0}, {0, 11}},
        {"top row into left column bottom up", "rotation", {5, 0}, {0, 6}},
        {"row 11 parked in the ring", "down", {3, 11}, {3, 12}},
        {"ring column moves down too", "down", {18, 11}, {18, 12}},
        {"column 17 parked in the ring", "right", {17, 12}, {18, 12}},
        {"ring column moves up too", "up", {18, 5}, {18, 4}},
    };
    for (const Case& c : cases) {
        const CellGrid byColumn = runTagged(commandNamed(c.command), columnTag);
        const CellGrid byRow = runTagged(commandNamed(c.command), rowTag);
        EXPECT_EQ(byColumn.at(c.to.x, c.to.y), columnTag(c.from.x, c.from.y)) << c.name;
        EXPECT_EQ(byRow.at(c.to.x, c.to.y), rowTag(c.from.x, c.from.y)) << c.name;
    }
}

TEST(Transforms, FourRotationsAndTwoFlipsGiveTheStartBack) {
    struct Case {
        const char* name;
        void (*run)(CellGrid&, CellGrid&);
        int times;
    };
    for (const Case& c :
         {Case{"rotation", rotateLeftSquare, 4}, Case{"horizontal flip", flipHorizontal, 2},
          Case{"vertical flip", flipVertical, 2}}) {
        CellGrid grid = patternedGrid(5);
        CellGrid scratch;
        for (int i = 0; i < c.times; ++i) {
            c.run(grid, scratch);
            if (i + 1 < c.times) {
                EXPECT_NE(grid, patternedGrid(5)) << c.name << " after " << i + 1;
            }
        }
        EXPECT_EQ(grid, patternedGrid(5)) << c.name;
    }
}

TEST(Transforms, AShiftAndItsOppositeBringEmptiesIntoTheField) {
    struct Case {
        const char* name;
        void (*first)(CellGrid&);
        void (*second)(CellGrid&);
        bool column;  // the emptied field line is a column (else a row)
        int line;
    };
    const Case cases[] = {
        {"up then down", shiftUp, shiftDown, false, 0},
        {"down then up", shiftDown, shiftUp, false, 11},
        {"left then right", shiftLeft, shiftRight, true, 0},
        {"right then left", shiftRight, shiftLeft, true, 17},
    };
    for (const Case& c : cases) {
        CellGrid grid = patternedGrid();
        c.first(grid);
        c.second(grid);
        EXPECT_NE(grid, patternedGrid()) << c.name;
        const int length = c.column ? kFieldRows : kFieldColumns;
        for (int i = 0; i < length; ++i) {
            EXPECT_EQ(c.column ? grid.at(c.line, i) : grid.at(i, c.line), 0) << c.name << " " << i;
        }
    }
}

}  // namespace
}  // namespace quorl

#include "edit/fieldline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace quorl {
namespace {

TEST(FieldLine, GoesFromTheFirstCellToTheLastThroughTouchingCells) {
    struct Case {
        const char* name;
        FieldCell from, to;
        std::vector<FieldCell> cells;  // empty: only the general rules are checked
    };
    const Case cases[] = {
        {"one cell", {4, 4}, {4, 4}, {{4, 4}}},
        {"to the right", {2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        {"to the left", {6, 5}, {3, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        {"up", {1, 3}, {1, 0}, {{1, 3}, {1, 2}, {1, 1}, {1, 0}}},
        {"diagonal down-left", {3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
        {"shallow", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
        {"steep, back", {2, 5}, {0, 0}, {{2, 5}, {2, 4}, {1, 3}, {1, 2}, {0, 1}, {0, 0}}},
        {"steep", {0, 0}, {1, 3}, {}},
        {"corner to corner", {0, 0}, {17, 11}, {}},
        {"corner to corner, back", {17, 11}, {0, 0}, {}},
        {"bottom-left to top-right", {0, 11}, {17, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<FieldCell> line = cellsOnLine(c.from, c.to);
        if (!c.cells.empty()) {
            EXPECT_EQ(line, c.cells);
        }
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.front(), c.from);
        EXPECT_EQ(line.back(), c.to);
        const int dx = std::abs(c.to.column - c.from.column);
        const int dy = std::abs(c.to.row - c.from.row);
        // One cell for each step along the longer side: no cell twice, none skipped.
        EXPECT_EQ(line.size(), static_cast<std::size_t>(std::max(dx, dy) + 1));
        for (std::size_t i = 1; i < line.size(); ++i) {
            const int stepColumn = std::abs(line[i].column - line[i - 1].column);
            const int stepRow = std::abs(line[i].row - line[i - 1].row);
            EXPECT_LE(stepColumn, 1);
            EXPECT_LE(stepRow, 1);
            EXPECT_GT(stepColumn + stepRow, 0);
        }
    }
}

}  // namespace
}  // namespace quorl

#include "edit/fieldline.h"

#include <algorithm>
#include <cstdlib>

namespace quorl {

std::vector<FieldCell> cellsOnLine(FieldCell from, FieldCell to) {
    const int dx = std::abs(to.column - from.column);
    const int dy = -std::abs(to.row - from.row);
    const int stepColumn = from.column < to.column ? 1 : -1;
    const int stepRow = from.row < to.row ? 1 : -1;
    std::vector<FieldCell> cells;
    cells.reserve(static_cast<std::size_t>(std::max(dx, -dy)) + 1);
    FieldCell cell = from;
    int error = dx + dy;
    for (;;) {
        cells.push_back(cell);
        if (cell == to) return cells;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            cell.column += stepColumn;
        }
        if (twice <= dx) {
            error += dx;
            cell.row += stepRow;
        }
    }
}

}  // namespace quorl

#pragma once

namespace quorl {

struct FieldCell {
    int column;
    int row;
    bool operator==(const FieldCell&) const = default;
};

// The field cell under a map view pixel; positions beyond an edge land on the edge cell.
FieldCell clampedCell(int x, int y);

}  // namespace quorl

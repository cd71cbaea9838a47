#include "edit/placement.h"

#include <string>

#include "stage/partcodes.h"

namespace quorl {

PlacementCounts countPlacements(const CellGrid& cells) {
    PlacementCounts counts;
    const CellGrid::Bytes& bytes = cells.bytes();
    for (int column = 0; column < kFieldColumns; ++column) {
        // A column's field rows are contiguous in storage, so only its first index is checked.
        const int first = CellGrid::indexOf(column, 0);
        for (int row = 0; row < kFieldRows; ++row) {
            const std::uint8_t code = bytes[first + row];
            counts.entrances += code == part::kEntrance;
            counts.exits += code == part::kExit || code == part::kExitWall;
            counts.keys += code == part::kKey || code == part::kKeyWall;
        }
    }
    return counts;
}

PlacementTicks placementTicks(const PlacementCounts& counts) {
    return {counts.entrances == 1, counts.exits == 1, counts.keys == 1};
}

std::string brokenPlacementRules(const PlacementCounts& counts) {
    const PlacementTicks ticks = placementTicks(counts);
    std::string text;
    for (const PlacementRule& rule : kPlacementRules) {
        if (ticks.*rule.holds) continue;
        if (!text.empty()) text += "; ";
        text += std::string(rule.statement) + " (found " + std::to_string(counts.*rule.count) + ')';
    }
    return text;
}

}  // namespace quorl

#pragma once

#include "stage/cellgrid.h"

namespace quorl {

// How often the field holds each part the game wants exactly once; the ring is not counted.
struct PlacementCounts {
    int entrances = 0;
    int exits = 0;  // exits and exit walls together
    int keys = 0;   // keys and key walls together
};

// Runs at every idle pass, so it reads the 216 field bytes and nothing more.
PlacementCounts countPlacements(const CellGrid& cells);

// Which indicator boxes are ticked: each one exactly when its count is one.
struct PlacementTicks {
    bool entrance;
    bool exit;
    bool key;
};

PlacementTicks placementTicks(const PlacementCounts& counts);

}  // namespace quorl

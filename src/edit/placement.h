#pragma once

#include <string>

#include "stage/cellgrid.h"

namespace quorl {

// How often the field holds each part the game wants exactly once; the ring is not counted.
struct PlacementCounts {
    int entrances = 0;
    int exits = 0;  // exits and exit walls together
    int keys = 0;   // keys and key walls together

    bool operator==(const PlacementCounts&) const = default;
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

// The rules in the order the window's indicators stand, each held exactly when its box is ticked.
struct PlacementRule {
    const char* id;
    const char* statement;
    int PlacementCounts::*count;
    bool PlacementTicks::*holds;
};

inline constexpr PlacementRule kPlacementRules[] = {
    {"entrance", "exactly one entrance", &PlacementCounts::entrances, &PlacementTicks::entrance},
    {"exit", "exactly one exit or exit wall", &PlacementCounts::exits, &PlacementTicks::exit},
    {"key", "exactly one key or key wall", &PlacementCounts::keys, &PlacementTicks::key},
};

// The rules broken, as the stage check states them: "exactly one entrance (found 0); exactly one
// key or key wall (found 2)". Empty when every rule holds.
std::string brokenPlacementRules(const PlacementCounts& counts);

}  // namespace quorl

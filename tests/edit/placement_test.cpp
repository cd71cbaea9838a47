#include "edit/placement.h"

#include <gtest/gtest.h>

#include <vector>

#include "../support/allocationcounter.h"
#include "stage/partcodes.h"

namespace quorl {
namespace {

struct Placed {
    int column, row;
    std::uint8_t code;
};

TEST(Placement, CountsTheFieldOnly) {
    using namespace part;
    struct Case {
        const char* name;
        std::vector<Placed> cells;
        PlacementCounts counts;
    };
    const Case cases[] = {
        {"none", {}, {0, 0, 0}},
        {"one of each", {{0, 0, kEntrance}, {17, 11, kExit}, {9, 5, kKey}}, {1, 1, 1}},
        {"two of each",
         {{0, 0, kEntrance},
          {1, 0, kEntrance},
          {0, 11, kExit},
          {2, 2, kExit},
          {3, 3, kKey},
          {17, 0, kKey}},
         {2, 2, 2}},
        {"exit and exit wall", {{4, 4, kExit}, {5, 4, kExitWall}}, {0, 2, 0}},
        {"key and key wall", {{4, 4, kKey}, {4, 5, kKeyWall}}, {0, 0, 2}},
        {"walls alone", {{6, 6, kExitWall}, {7, 7, kKeyWall}}, {0, 1, 1}},
        {"other codes", {{1, 1, 1}, {2, 2, 39}, {3, 3, 45}, {4, 4, 255}, {5, 5, 205}}, {0, 0, 0}},
        {"ring",
         {{-1, -1, kEntrance},
          {18, 5, kExit},
          {5, 12, kExitWall},
          {-1, 4, kKey},
          {7, -1, kKeyWall},
          {18, 12, kEntrance}},
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        CellGrid grid;
        for (const Placed& p : c.cells) grid.set(p.column, p.row, p.code);
        const PlacementCounts got = countPlacements(grid);
        EXPECT_EQ(got.entrances, c.counts.entrances) << c.name;
        EXPECT_EQ(got.exits, c.counts.exits) << c.name;
        EXPECT_EQ(got.keys, c.counts.keys) << c.name;
    }
}

TEST(Placement, EachBoxIsTickedExactlyWhenItsCountIsOne) {
    struct Case {
        PlacementCounts counts;
        bool entrance, exit, key;
    };
    const Case cases[] = {
        {{0, 0, 0}, false, false, false},
        {{1, 1, 1}, true, true, true},
        {{2, 1, 3}, false, true, false},
        {{1, 0, 216}, true, false, false},
    };
    for (const Case& c : cases) {
        const PlacementTicks ticks = placementTicks(c.counts);
        EXPECT_EQ(ticks.entrance, c.entrance) << c.counts.entrances;
        EXPECT_EQ(ticks.exit, c.exit) << c.counts.exits;
        EXPECT_EQ(ticks.key, c.key) << c.counts.keys;
    }
}

TEST(Placement, IdlePassAllocatesNothing) {
    CellGrid grid;
    grid.set(3, 3, part::kKey);
    const std::size_t before = allocationCounts().count;
    const PlacementTicks ticks = placementTicks(countPlacements(grid));
    EXPECT_EQ(allocationCounts().count, before);
    EXPECT_TRUE(ticks.key);
}

}  // namespace
}  // namespace quorl

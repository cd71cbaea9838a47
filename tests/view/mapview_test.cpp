#include "view/mapview.h"

#include <gtest/gtest.h>

#include <vector>

#include "../support/imagecompare.h"
#include "stage/cellgrid.h"
#include "stage/partcodes.h"

namespace quorl {
namespace {

TEST(TileGeometry, StripTilesAndFieldCellsFollowTheCodeLayout) {
    EXPECT_EQ(stripTileRect(7 % 10, 7 / 10), (PixelRect{140, 0, 160, 20}));
    EXPECT_EQ(stripTileRect(36 % 10, 36 / 10), (PixelRect{120, 60, 140, 80}));
    EXPECT_EQ(paletteTileRect(9, 3), (PixelRect{270, 90, 300, 120}));
    EXPECT_EQ(fieldCellRect(17, 11), (PixelRect{340, 220, 360, 240}));
}

TEST(TileArt, SheetsHaveTheirSizesAndPlaceholdersAreDarkRed) {
    const TileArt& art = TileArt::shared();
    EXPECT_EQ(art.strip.size(), QSize(200, 80));
    EXPECT_EQ(art.palette.size(), QSize(300, 120));
    EXPECT_EQ(art.strip.depth(), 24);
    for (int code = 0; code < kTileCount; ++code) {
        const QRgb middle = art.strip.pixel((code % 10) * 20 + 10, (code / 10) * 20 + 10);
        EXPECT_EQ(middle == qRgb(109, 0, 0), !isPickable(code)) << code;
    }
}

TEST(MapView, RedrawCopiesEachFieldCellsTileAndNeverTheRing) {
    const TileArt& art = TileArt::shared();
    MapView view(art);
    CellGrid cells;
    for (int c = -1; c <= 18; ++c) {
        for (int r = -1; r <= 12; ++r) cells.set(c, r, part::kKey);  // the ring must not show
    }
    const struct {
        int column, row;
        std::uint8_t code;
    } cases[] = {{0, 0, part::kEmpty},
                 {17, 11, part::kBomb},
                 {5, 3, part::kLegacyMarker},
                 {9, 6, part::kExitWall},
                 {1, 1, 1}};
    for (auto c : cases) cells.set(c.column, c.row, c.code);
    view.redraw(cells);
    for (auto c : cases) {
        EXPECT_TRUE(sameBlock(view.image(), c.column * 20, c.row * 20, art.strip,
                              (c.code % 10) * 20, (c.code / 10) * 20, 20))
            << int(c.code);
    }
    EXPECT_TRUE(sameBlock(view.image(), 20, 0, art.strip, 140, 0, 20));  // a key cell
}

TEST(MapView, RedrawOfTheChangesDrawsWhatAFullRedrawDrawsAndSaysWhere) {
    const TileArt& art = TileArt::shared();
    CellGrid shown;
    for (int c = 0; c < kFieldColumns; ++c) shown.set(c, c % kFieldRows, part::kKey);
    struct Change {
        int column, row;
        std::uint8_t code;
    };
    struct Row {
        const char* name;
        std::vector<Change> changes;
        PixelRect changed;
    };
    const Row rows[] = {
        {"the same cells", {}, {0, 0, 0, 0}},
        {"only the ring differs", {{-1, 0, part::kBomb}, {18, 12, part::kBomb}}, {0, 0, 0, 0}},
        {"one cell", {{4, 7, part::kBomb}}, fieldCellRect(4, 7)},
        {"a key cell made empty", {{3, 3, part::kEmpty}}, fieldCellRect(3, 3)},
        {"two far corners", {{0, 0, part::kBomb}, {17, 11, part::kExit}}, {0, 0, 360, 240}},
        {"two cells of one row", {{2, 5, part::kBomb}, {9, 5, 99}}, {40, 100, 200, 120}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CellGrid cells = shown;
        for (const Change& change : row.changes) cells.set(change.column, change.row, change.code);
        MapView view(art);
        view.redraw(shown);
        MapView whole(art);
        whole.redraw(cells);
        EXPECT_EQ(view.redrawChanged(shown, cells), row.changed);
        EXPECT_EQ(view.image(), whole.image());
    }
}

TEST(MapView, CodesWithoutATileShowTheUnknownTile) {
    const TileArt& art = TileArt::shared();
    MapView view(art);
    CellGrid cells;
    for (int code : {40, 99, 255}) {
        cells.set(3, 4, static_cast<std::uint8_t>(code));
        view.redraw(cells);
        EXPECT_TRUE(sameBlock(view.image(), 60, 80, art.unknownTile, 0, 0, 20)) << code;
    }
    // The unknown tile is told apart from every real tile.
    for (int code = 0; code < kTileCount; ++code) {
        EXPECT_FALSE(
            sameBlock(art.unknownTile, 0, 0, art.strip, (code % 10) * 20, (code / 10) * 20, 20))
            << code;
    }
}

}  // namespace
}  // namespace quorl

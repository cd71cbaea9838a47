#pragma once

#include "stage/partcodes.h"

namespace quorl {

constexpr int kMapViewWidth = 360;
constexpr int kMapViewHeight = 240;

// Left, top inclusive; right, bottom exclusive.
struct PixelRect {
    int left;
    int top;
    int right;
    int bottom;
    bool operator==(const PixelRect&) const = default;
};

// Tile of palette column and row (code mod 10, code div 10) in the part strip.
constexpr PixelRect stripTileRect(int tileColumn, int tileRow) {
    return {tileColumn * kTileSize, tileRow * kTileSize, tileColumn * kTileSize + kTileSize,
            tileRow * kTileSize + kTileSize};
}

constexpr PixelRect paletteTileRect(int tileColumn, int tileRow) {
    return {tileColumn * kPaletteTileSize, tileRow * kPaletteTileSize,
            tileColumn * kPaletteTileSize + kPaletteTileSize,
            tileRow * kPaletteTileSize + kPaletteTileSize};
}

// Field cell (column, row) in the map view.
constexpr PixelRect fieldCellRect(int column, int row) {
    return stripTileRect(column, row);
}

// Codes from 40 up have no tile of their own: their row lies below the strip.
constexpr bool hasOwnTile(int tileColumn, int tileRow) {
    return tileColumn >= 0 && tileColumn < 10 && tileRow >= 0 && tileRow < 4;
}

}  // namespace quorl

#pragma once

#include <array>
#include <cstdint>

namespace quorl {

// Part codes that the editor gives a role; every other code below 40 is a placeholder tile.
namespace part {
constexpr std::uint8_t kEmpty = 0;
constexpr std::uint8_t kDarkBlock = 2;
constexpr std::uint8_t kFloor = 4;
constexpr std::uint8_t kEntrance = 5;
constexpr std::uint8_t kExit = 6;
constexpr std::uint8_t kKey = 7;
constexpr std::uint8_t kStoneWall = 8;
constexpr std::uint8_t kNormalWall = 24;
constexpr std::uint8_t kExitWall = 25;
constexpr std::uint8_t kKeyWall = 26;
constexpr std::uint8_t kGreenBarrel = 28;
constexpr std::uint8_t kBlueBarrel = 29;
constexpr std::uint8_t kPinkBarrel = 30;
constexpr std::uint8_t kBeigeBarrel = 31;
constexpr std::uint8_t kPurpleBarrel = 32;
constexpr std::uint8_t kBomb = 36;
constexpr std::uint8_t kLegacyMarker = 39;
}  // namespace part

// Tiles: 10 across and 4 down, tile column = code mod 10, tile row = code div 10.
constexpr int kTileCount = 40;
constexpr int kTilesAcross = 10;
constexpr int kTilesDown = 4;
constexpr int kTileSize = 20;         // part strip and map view cells, in pixels
constexpr int kPaletteTileSize = 30;  // the part palette's tiles, in pixels

constexpr std::array<bool, kTileCount> kPickable = [] {
    std::array<bool, kTileCount> table{};
    for (std::uint8_t code :
         {part::kEmpty, part::kDarkBlock, part::kFloor, part::kEntrance, part::kExit, part::kKey,
          part::kStoneWall, part::kNormalWall, part::kExitWall, part::kKeyWall, part::kGreenBarrel,
          part::kBlueBarrel, part::kPinkBarrel, part::kBeigeBarrel, part::kPurpleBarrel,
          part::kBomb}) {
        table[code] = true;
    }
    return table;
}();

inline bool isPickable(int code) {
    return code >= 0 && code < kTileCount && kPickable[code];
}

}  // namespace quorl

#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

#include "stage/partcodes.h"
#include "view/tileart.h"

namespace quorl {

// The palette tiles whose art carries a label, in Japanese: the entrance and the three walls.
constexpr std::array<std::uint8_t, 4> kLabelledPaletteCodes = {part::kEntrance, part::kNormalWall,
                                                               part::kExitWall, part::kKeyWall};

// The rows at the foot of a palette tile that its label darkens and is written on.
constexpr int kPaletteLabelTop = 19;
constexpr int kPaletteLabelHeight = kPaletteTileSize - kPaletteLabelTop;

// The palette with the labels of those tiles (one per code above, in that order) written in
// another language: each label's band is made again from the tile's picture in the part strip,
// darkened as the art darkens it, with no trace of the Japanese, and the label written on it in
// `font`, smaller where it would not fit, and cut short with "…" where even the smallest size
// does not. Every other pixel is the art's.
QImage paletteLabelledIn(const TileArt& art, const std::array<QString, 4>& labels, QFont font);

}  // namespace quorl

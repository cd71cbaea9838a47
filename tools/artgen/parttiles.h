#pragma once

#include <QImage>

namespace quorl::artgen {

// The tile of part `code` at `size` pixels; one routine for both sheets, so a strip tile and its
// palette tile always match.
QImage partTile(int code, int size);
// The tile shown for a code that has no picture of its own.
QImage unknownTile(int size);
// Parquet: four squares with planks running across and down in turn.
QImage floorTile(int size);

}  // namespace quorl::artgen

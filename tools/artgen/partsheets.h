#pragma once

#include <QImage>

namespace quorl::artgen {

// All tiles in rows of ten, in code order; the palette's wall and entrance tiles carry a label.
QImage partSheet(int tileSize, bool labelled);

}  // namespace quorl::artgen

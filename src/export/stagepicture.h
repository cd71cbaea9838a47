#pragma once

#include <QImage>

#include "stage/cellgrid.h"

namespace quorl {

// The stage's picture as Make BMP writes it: the map view drawn afresh from the cells, without
// the block frames the view may be showing.
QImage stagePicture(const CellGrid& cells);

}  // namespace quorl

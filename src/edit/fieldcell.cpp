#include "edit/fieldcell.h"

#include <algorithm>

#include "stage/cellgrid.h"
#include "stage/partcodes.h"

namespace quorl {

FieldCell clampedCell(int x, int y) {
    return {std::clamp(x / kTileSize, 0, kFieldColumns - 1),
            std::clamp(y / kTileSize, 0, kFieldRows - 1)};
}

}  // namespace quorl

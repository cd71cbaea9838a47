#include "export/stagepicture.h"

#include "view/mapview.h"

namespace quorl {

QImage stagePicture(const CellGrid& cells) {
    MapView view(TileArt::shared());
    view.redraw(cells);
    return view.image();
}

}  // namespace quorl

#pragma once

#include <array>
#include <cstdint>

#include "stage/cellgrid.h"

namespace quorl {

// Copied block: the grid's shape, indexed from 0 in both directions. Only the corner of the last
// block's size is ever read.
using CopyBuffer = std::array<std::array<std::uint8_t, kGridRows>, kGridColumns>;

// A rectangle of whole cells, in field columns and rows; it may run past the field's edges.
struct CellBox {
    int column;
    int row;
    int width;
    int height;
    bool operator==(const CellBox&) const = default;
};

// The pictures behind the block frames. While held, the clean picture keeps the map view as it
// was taken, without frames; the overlay is the scratch picture a frame is drawn on.
class BlockPictures {
  public:
    virtual ~BlockPictures() = default;
    // Takes the clean and the overlay picture from the map view as it stands.
    virtual void takePictures() = 0;
    virtual void releasePictures() = 0;
    // Clean picture onto the overlay, the selection frame around the box on it, the overlay onto
    // the map view, which shows it at once.
    virtual void showSelectionFrame(CellBox box) = 0;
    // The same with the paste frame, and inside it the block's cells (its top-left corner of the
    // box's size) half-transparent over the picture: what the paste would put down there.
    virtual void showPastePreview(CellBox box, const CopyBuffer& block) = 0;
    // The clean picture back onto the map view, which takes the frame away.
    virtual void showClean() = 0;
};

// What the blocks ask of the main window.
class BlockWindow {
  public:
    virtual ~BlockWindow() = default;
    // The whole map view drawn again from the cell grid.
    virtual void RedrawMapView() = 0;
    virtual void showCurrentPart() = 0;
    // Called after each change of the paste-armed or the block-copied flag; the paste button's
    // enabled state comes from commandAvailability with the other command buttons'.
    virtual void showPasteButton(bool armed) = 0;
};

}  // namespace quorl

#pragma once

namespace quorl {

// A rectangle of whole cells, in field columns and rows; it may run past the field's edges.
struct CellBox {
    int column;
    int row;
    int width;
    int height;
    bool operator==(const CellBox&) const = default;
};

enum class FrameKind { Selection, Paste };

// The pictures behind the block frames. While held, the clean picture keeps the map view as it
// was taken, without frames; the overlay is the scratch picture a frame is drawn on.
class BlockPictures {
  public:
    virtual ~BlockPictures() = default;
    // Takes the clean and the overlay picture from the map view as it stands.
    virtual void takePictures() = 0;
    virtual void releasePictures() = 0;
    // Clean picture onto the overlay, the frame around the box on it, the overlay onto the map
    // view, which shows it at once.
    virtual void showFrame(CellBox box, FrameKind kind) = 0;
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

#pragma once

#include <QImage>
#include <functional>
#include <optional>
#include <vector>

#include "edit/blockports.h"
#include "view/mapview.h"

namespace quorl {

// The block frames' pictures on the map view's image. showNow is called after each change to
// the map view's picture, to have it on the screen before the handler returns.
class MapBlockPictures : public BlockPictures {
  public:
    MapBlockPictures(MapView& map, std::function<void()> showNow);

    void takePictures() override;
    void releasePictures() override;
    void showSelectionFrame(CellBox box) override;
    void showPastePreview(CellBox box, const CopyBuffer& block) override;
    void showClean() override;

  private:
    // The overlay made the clean picture again, where it differs from it.
    void cleanOverlay();
    // The overlay onto the map view, and on the screen.
    void showOverlay();

    MapView& mMap;
    std::function<void()> mShowNow;
    std::optional<QImage> mClean;
    std::optional<QImage> mOverlay;
    // Where the overlay differs from the clean picture: the last frame's sides, or the whole
    // area of the last paste preview.
    std::vector<PixelRect> mOverlayMarks;
};

}  // namespace quorl

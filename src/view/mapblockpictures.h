#pragma once

#include <QImage>
#include <functional>
#include <optional>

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
    void showFrame(CellBox box, FrameKind kind) override;
    void showClean() override;

  private:
    MapView& mMap;
    std::function<void()> mShowNow;
    std::optional<QImage> mClean;
    std::optional<QImage> mOverlay;
    // The frame the overlay holds over the clean picture, if any.
    std::optional<PixelRect> mOverlayFrame;
};

}  // namespace quorl

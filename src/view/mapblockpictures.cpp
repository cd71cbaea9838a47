#include "view/mapblockpictures.h"

#include <QPainter>
#include <cstring>

#include "view/canvasdrawing.h"

namespace quorl {
namespace {

constexpr PixelRect kWholeView{0, 0, kMapViewWidth, kMapViewHeight};
const QColor kSelectionFrame(255, 255, 255);
const QColor kPasteFrame(0, 255, 255);
constexpr int kFramePenWidth = 2;

// Both pictures are copies of the map view: same size, format and line length.
void copyWholePicture(const QImage& from, QImage& to) {
    std::memcpy(to.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
}

}  // namespace

MapBlockPictures::MapBlockPictures(MapView& map, std::function<void()> showNow)
    : mMap(map), mShowNow(std::move(showNow)) {}

void MapBlockPictures::takePictures() {
    mClean = CopyCanvasRect(mMap.image(), kWholeView);
    mOverlay = CopyCanvasRect(mMap.image(), kWholeView);
}

void MapBlockPictures::releasePictures() {
    mClean.reset();
    mOverlay.reset();
}

void MapBlockPictures::showFrame(CellBox box, FrameKind kind) {
    if (!mClean) return;  // nothing to draw on: the frame is never drawn from a released picture
    copyWholePicture(*mClean, *mOverlay);
    {
        QPainter canvas(&*mOverlay);
        FrameRectColor(canvas,
                       {box.column * kTileSize, box.row * kTileSize,
                        (box.column + box.width) * kTileSize, (box.row + box.height) * kTileSize},
                       kind == FrameKind::Selection ? kSelectionFrame : kPasteFrame,
                       kFramePenWidth);
    }
    copyWholePicture(*mOverlay, mMap.image());
    mShowNow();
}

void MapBlockPictures::showClean() {
    if (!mClean) return;
    copyWholePicture(*mClean, mMap.image());
    mShowNow();
}

const QImage& MapBlockPictures::framelessPicture() const {
    return mClean ? *mClean : mMap.image();
}

}  // namespace quorl

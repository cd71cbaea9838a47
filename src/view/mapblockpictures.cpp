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

// Copies what lies within the picture of the rectangle from one picture to the other.
void copyArea(const QImage& from, QImage& to, PixelRect area) {
    const QRect visible = QRect(area.left, area.top, area.right - area.left, area.bottom - area.top)
                              .intersected(from.rect());
    if (visible.isEmpty()) return;
    copyPixels(from, visible.x(), visible.y(), to, visible.x(), visible.y(), visible.width(),
               visible.height());
}

}  // namespace

MapBlockPictures::MapBlockPictures(MapView& map, std::function<void()> showNow)
    : mMap(map), mShowNow(std::move(showNow)) {}

void MapBlockPictures::takePictures() {
    mClean = CopyCanvasRect(mMap.image(), kWholeView);
    mOverlay = CopyCanvasRect(mMap.image(), kWholeView);
    mOverlayFrame.reset();
}

void MapBlockPictures::releasePictures() {
    mClean.reset();
    mOverlay.reset();
}

void MapBlockPictures::showFrame(CellBox box, FrameKind kind) {
    if (!mClean) return;  // nothing to draw on: the frame is never drawn from a released picture
    // The overlay differs from the clean picture only under its last frame, so putting those
    // pixels back gives the clean picture at a fraction of a whole copy.
    if (mOverlayFrame) {
        for (const PixelRect& band : frameBands(*mOverlayFrame, kFramePenWidth)) {
            copyArea(*mClean, *mOverlay, band);
        }
    }
    const PixelRect frame{box.column * kTileSize, box.row * kTileSize,
                          (box.column + box.width) * kTileSize, (box.row + box.height) * kTileSize};
    {
        QPainter canvas(&*mOverlay);
        FrameRectColor(canvas, frame, kind == FrameKind::Selection ? kSelectionFrame : kPasteFrame,
                       kFramePenWidth);
    }
    mOverlayFrame = frame;
    // The map view is copied whole: other commands may have drawn on it since the last frame.
    copyWholePicture(*mOverlay, mMap.image());
    mShowNow();
}

void MapBlockPictures::showClean() {
    if (!mClean) return;
    copyWholePicture(*mClean, mMap.image());
    mShowNow();
}

}  // namespace quorl

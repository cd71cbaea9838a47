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
// The block over what it would cover, both to be seen.
constexpr double kPreviewOpacity = 0.5;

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

PixelRect boxPixels(CellBox box) {
    return {box.column * kTileSize, box.row * kTileSize, (box.column + box.width) * kTileSize,
            (box.row + box.height) * kTileSize};
}

}  // namespace

MapBlockPictures::MapBlockPictures(MapView& map, std::function<void()> showNow)
    : mMap(map), mShowNow(std::move(showNow)) {}

void MapBlockPictures::takePictures() {
    mClean = CopyCanvasRect(mMap.image(), kWholeView);
    mOverlay = CopyCanvasRect(mMap.image(), kWholeView);
    mOverlayMarks.clear();
}

void MapBlockPictures::releasePictures() {
    mClean.reset();
    mOverlay.reset();
}

void MapBlockPictures::showSelectionFrame(CellBox box) {
    if (!mClean) return;  // nothing to draw on: the frame is never drawn from a released picture
    cleanOverlay();
    const PixelRect frame = boxPixels(box);
    {
        QPainter canvas(&*mOverlay);
        FrameRectColor(canvas, frame, kSelectionFrame, kFramePenWidth);
    }
    const auto bands = frameBands(frame, kFramePenWidth);
    mOverlayMarks.assign(bands.begin(), bands.end());
    showOverlay();
}

void MapBlockPictures::showPastePreview(CellBox box, const CopyBuffer& block) {
    if (!mClean) return;
    cleanOverlay();
    const PixelRect area = boxPixels(box);
    {
        QPainter canvas(&*mOverlay);
        canvas.setOpacity(kPreviewOpacity);
        const TileArt& art = mMap.art();
        // The painter leaves out what lies past the view, as the paste drops it past the field.
        for (int i = 0; i < box.width; ++i) {
            for (int j = 0; j < box.height; ++j) {
                const int code = block.at(i).at(j);
                const QPoint at((box.column + i) * kTileSize, (box.row + j) * kTileSize);
                if (hasOwnTile(code % 10, code / 10)) {
                    const PixelRect tile = stripTileRect(code % 10, code / 10);
                    canvas.drawImage(at, art.strip,
                                     QRect(tile.left, tile.top, kTileSize, kTileSize));
                } else {
                    canvas.drawImage(at, art.unknownTile);
                }
            }
        }
        canvas.setOpacity(1.0);
        FrameRectColor(canvas, area, kPasteFrame, kFramePenWidth);
    }
    mOverlayMarks = {area};
    showOverlay();
}

void MapBlockPictures::showClean() {
    if (!mClean) return;
    copyWholePicture(*mClean, mMap.image());
    mShowNow();
}

void MapBlockPictures::cleanOverlay() {
    // Putting back only those pixels gives the clean picture at a fraction of a whole copy.
    for (const PixelRect& mark : mOverlayMarks) copyArea(*mClean, *mOverlay, mark);
    mOverlayMarks.clear();
}

void MapBlockPictures::showOverlay() {
    // The map view is copied whole: other commands may have drawn on it since the last frame.
    copyWholePicture(*mOverlay, mMap.image());
    mShowNow();
}

}  // namespace quorl

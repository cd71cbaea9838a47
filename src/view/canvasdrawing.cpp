#include "view/canvasdrawing.h"

namespace quorl {

std::optional<QImage> CopyCanvasRect(const QImage& canvas, PixelRect rect) {
    if (rect.left > rect.right || rect.top > rect.bottom) return std::nullopt;
    return canvas.copy(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

std::array<PixelRect, 4> frameBands(PixelRect rect, int penWidth) {
    return {{{rect.left, rect.top, rect.right, rect.top + penWidth},
             {rect.left, rect.bottom - penWidth, rect.right, rect.bottom},
             {rect.left, rect.top, rect.left + penWidth, rect.bottom},
             {rect.right - penWidth, rect.top, rect.right, rect.bottom}}};
}

void FrameRectColor(QPainter& canvas, PixelRect rect, QColor colour, int penWidth) {
    // Solid bands paint exactly what a solid pen lying inside the rectangle would. They leave
    // the painter's pen and brush alone, and on the 24-bit map view they are plain row fills,
    // where stroking a wide pen costs a hundred times as much for a frame the size of the field.
    for (const PixelRect& band : frameBands(rect, penWidth)) {
        canvas.fillRect(band.left, band.top, band.right - band.left, band.bottom - band.top,
                        colour);
    }
}

}  // namespace quorl

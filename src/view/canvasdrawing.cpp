#include "view/canvasdrawing.h"

namespace quorl {

std::optional<QImage> CopyCanvasRect(const QImage& canvas, PixelRect rect) {
    if (rect.left > rect.right || rect.top > rect.bottom) return std::nullopt;
    return canvas.copy(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void FrameRectColor(QPainter& canvas, PixelRect rect, QColor colour, int penWidth) {
    const QPen oldPen = canvas.pen();
    const QBrush oldBrush = canvas.brush();
    QPen pen(colour);
    pen.setWidth(penWidth);
    pen.setStyle(Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    canvas.setPen(pen);
    canvas.setBrush(Qt::NoBrush);
    // The pen is centred on the path, so the path runs half a pen inside the rectangle.
    const qreal half = penWidth / 2.0;
    canvas.drawRect(QRectF(rect.left + half, rect.top + half, rect.right - rect.left - penWidth,
                           rect.bottom - rect.top - penWidth));
    canvas.setPen(oldPen);
    canvas.setBrush(oldBrush);
}

}  // namespace quorl

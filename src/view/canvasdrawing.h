#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <optional>

#include "view/tilegeometry.h"

namespace quorl {

// A new image holding the rectangle of the canvas, or none when the rectangle is inverted.
std::optional<QImage> CopyCanvasRect(const QImage& canvas, PixelRect rect);

// The rectangle's outline in a solid pen of the given width, lying inside the rectangle; the
// interior is left as it was and the painter's pen and brush are as they were before.
void FrameRectColor(QPainter& canvas, PixelRect rect, QColor colour, int penWidth);

}  // namespace quorl

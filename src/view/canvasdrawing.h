#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <array>
#include <optional>

#include "view/tilegeometry.h"

namespace quorl {

// A new image holding the rectangle of the canvas, or none when the rectangle is inverted.
std::optional<QImage> CopyCanvasRect(const QImage& canvas, PixelRect rect);

// The rectangle's outline, solid, penWidth pixels wide and lying inside the rectangle; the
// interior is left as it was and the painter's pen and brush are as they were before.
// The four sides of that outline: top, bottom, left and right.
std::array<PixelRect, 4> frameBands(PixelRect rect, int penWidth);

void FrameRectColor(QPainter& canvas, PixelRect rect, QColor colour, int penWidth);

}  // namespace quorl

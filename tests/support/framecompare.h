#pragma once

#include <QImage>
#include <string>

#include "view/tilegeometry.h"

namespace quorl {

// Empty when shown is clean with a solid frame of the colour and width lying just inside the
// rectangle (clipped only by the picture's edges); else the first pixel that differs.
inline std::string frameMismatch(const QImage& shown, const QImage& clean, PixelRect frame,
                                 QRgb colour, int width = 2) {
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const bool inside =
                x >= frame.left && x < frame.right && y >= frame.top && y < frame.bottom;
            const bool interior = x >= frame.left + width && x < frame.right - width &&
                                  y >= frame.top + width && y < frame.bottom - width;
            const QRgb expected = inside && !interior ? colour : clean.pixel(x, y);
            if (shown.pixel(x, y) != expected) {
                return "pixel " + std::to_string(x) + "," + std::to_string(y) +
                       (inside && !interior ? " is not the frame's colour" : " was changed");
            }
        }
    }
    return {};
}

}  // namespace quorl

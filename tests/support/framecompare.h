#pragma once

#include <QImage>
#include <cstdlib>
#include <functional>
#include <string>

#include "view/tilegeometry.h"

namespace quorl {

// Empty when shown is clean with a solid frame of the colour and width lying just inside the
// rectangle (clipped only by the picture's edges), and its interior as interiorFits says; else
// the first pixel that differs.
inline std::string frameMismatchWith(const QImage& shown, const QImage& clean, PixelRect frame,
                                     QRgb colour, int width,
                                     const std::function<bool(int x, int y)>& interiorFits) {
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const bool inside =
                x >= frame.left && x < frame.right && y >= frame.top && y < frame.bottom;
            const bool interior = x >= frame.left + width && x < frame.right - width &&
                                  y >= frame.top + width && y < frame.bottom - width;
            const char* fault = nullptr;
            if (interior) {
                if (!interiorFits(x, y)) fault = " is not what the frame should hold";
            } else if (inside) {
                if (shown.pixel(x, y) != colour) fault = " is not the frame's colour";
            } else if (shown.pixel(x, y) != clean.pixel(x, y)) {
                fault = " was changed";
            }
            if (fault) return "pixel " + std::to_string(x) + "," + std::to_string(y) + fault;
        }
    }
    return {};
}

// A frame around the clean picture.
inline std::string frameMismatch(const QImage& shown, const QImage& clean, PixelRect frame,
                                 QRgb colour, int width = 2) {
    return frameMismatchWith(shown, clean, frame, colour, width,
                             [&](int x, int y) { return shown.pixel(x, y) == clean.pixel(x, y); });
}

// The paste preview: within the frame, the picture the paste would leave (pasted) half-way over
// the clean one, each channel to within a step of rounding.
inline std::string previewMismatch(const QImage& shown, const QImage& clean, const QImage& pasted,
                                   PixelRect frame, QRgb colour, int width = 2) {
    return frameMismatchWith(shown, clean, frame, colour, width, [&](int x, int y) {
        const QRgb seen = shown.pixel(x, y);
        const QRgb under = clean.pixel(x, y);
        const QRgb over = pasted.pixel(x, y);
        const auto halfway = [](int seenChannel, int a, int b) {
            return std::abs(2 * seenChannel - a - b) <= 2;
        };
        return halfway(qRed(seen), qRed(under), qRed(over)) &&
               halfway(qGreen(seen), qGreen(under), qGreen(over)) &&
               halfway(qBlue(seen), qBlue(under), qBlue(over));
    });
}

}  // namespace quorl

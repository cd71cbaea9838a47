#pragma once

#include <QImage>

namespace quorl {

// True when the size x size block of a at (ax, ay) has the pixels of b's block at (bx, by).
inline bool sameBlock(const QImage& a, int ax, int ay, const QImage& b, int bx, int by, int size) {
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (a.pixel(ax + x, ay + y) != b.pixel(bx + x, by + y)) return false;
        }
    }
    return true;
}

}  // namespace quorl

#pragma once

#include <QImage>
#include <cstdlib>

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

// True when the two pictures are of one size and no channel of a pixel differs by more than one,
// as a text painted from a kept picture may from the same text drawn at once: the kept picture
// blends its letters' edges in a step of its own.
inline bool looksAlike(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size()) return false;
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1 ||
                std::abs(qBlue(p) - qBlue(q)) > 1) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace quorl

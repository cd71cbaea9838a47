#include "shading.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quorl::artgen {

QRgb mix(QRgb a, QRgb b, double t) {
    auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)),
                channel(qBlue(a), qBlue(b)));
}

QRgb scaled(QRgb c, double f) {
    auto channel = [f](int x) { return std::clamp(static_cast<int>(std::lround(x * f)), 0, 255); };
    return qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
}

double hashUnit(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFu) / 65535.0;
}

double valueNoise(double u, double v, int periodU, int periodV, int seed) {
    const double x = u * periodU;
    const double y = v * periodV;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double fx = smooth(x - x0);
    const double fy = smooth(y - y0);
    auto at = [&](int i, int j) {
        return hashUnit(((i % periodU) + periodU) % periodU, ((j % periodV) + periodV) % periodV,
                        seed);
    };
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

bool lastOfBand(int p, int size, int parts) {
    return p == size - 1 || (2 * p + 1) * parts / (2 * size) != (2 * p + 3) * parts / (2 * size);
}
bool firstOfBand(int p, int size, int parts) {
    return p == 0 || (2 * p - 1) * parts / (2 * size) != (2 * p + 1) * parts / (2 * size);
}

void shadePixels(QImage& img, const std::function<QRgb(int x, int y, double u, double v)>& at) {
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            img.setPixel(x, y, at(x, y, (x + 0.5) / img.width(), (y + 0.5) / img.height()));
        }
    }
}

void bevel(QImage& img, const QRect& r, int width, double light, double dark) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const int topLeft = std::min(y - r.top(), x - r.left());
            const int bottomRight = std::min(r.bottom() - y, r.right() - x);
            if (std::min(topLeft, bottomRight) >= width) continue;
            const QRgb c = img.pixel(x, y);
            img.setPixel(x, y,
                         topLeft < bottomRight ? mix(c, qRgb(255, 255, 255), light)
                                               : mix(c, qRgb(0, 0, 0), dark));
        }
    }
}

}  // namespace quorl::artgen

#pragma once

#include <QImage>
#include <QRect>
#include <functional>

namespace quorl::artgen {

// Pixel-exact colour and texture helpers for the tiles.
QRgb mix(QRgb a, QRgb b, double t);
QRgb scaled(QRgb c, double f);
// A repeatable pseudo-random value in 0..1 for a lattice point.
double hashUnit(int x, int y, int seed);
// Smooth value noise over a lattice that wraps at the tile edge, so wall and floor tiles join
// without seams. Sampled in tile units (0..1), so a tile looks the same at every size.
double valueNoise(double u, double v, int periodU, int periodV, int seed);
// Whether pixel p is the last (or first) pixel of one of `parts` equal bands across `size`.
bool lastOfBand(int p, int size, int parts);
bool firstOfBand(int p, int size, int parts);
// Sets every pixel from its position, in pixels and in tile units.
void shadePixels(QImage& img, const std::function<QRgb(int x, int y, double u, double v)>& at);
// Lightens the top and left edges of r and darkens the bottom and right ones, pixel exact.
void bevel(QImage& img, const QRect& r, int width, double light, double dark);

}  // namespace quorl::artgen

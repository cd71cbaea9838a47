#pragma once

#include <QColor>
#include <QPainter>

namespace quorl::artgen {

// The things that stand on a tile, drawn in a 20 x 20 design box; callers scale the painter.
void drawFace(QPainter& p);
void drawKey(QPainter& p);
void drawBarrel(QPainter& p, QColor colour);
void drawBomb(QPainter& p);
// A white question mark outlined in black, drawn as strokes so it needs no font.
void drawQuestionMark(QPainter& p);

}  // namespace quorl::artgen

#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <functional>

namespace quorl::artgen {

// A transparent antialiased picture of size x size pixels, drawn in a design box of `design`
// units on each side.
QImage transparentPicture(int size, double design, const std::function<void(QPainter&)>& draw);
// A 16 x 16 transparent button glyph or indicator, drawn in its own pixels.
QImage glyph(const std::function<void(QPainter&)>& draw);
void drawNoEntry(QPainter& p);
void drawClipboard(QPainter& p);
void drawFolder(QPainter& p);
void drawSave(QPainter& p);
void drawMakeBmp(QPainter& p);
void drawPlay(QPainter& p);
// An upward arrow turned by `degrees` about the glyph's centre.
void drawArrow(QPainter& p, double degrees, QColor fill, QColor outline);
void drawDoor(QPainter& p);
// Greyed like a disabled toolbar button: light, flat grey with the shape's alpha kept.
QImage greyed(const QImage& img);

}  // namespace quorl::artgen

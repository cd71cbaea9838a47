// Draws every picture the editor embeds (part tiles, button glyphs, indicators, icons) and
// writes them with assets.qrc into the folder given as the argument.
// Regenerate with: build/bin/quorl-artgen assets
// The output is deterministic, so regenerated files only differ when the drawing changes.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRawFont>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "stage/partcodes.h"

namespace quorl {
namespace {

constexpr int kStripTile = 20;
constexpr int kPaletteTile = 30;
constexpr int kGlyph = 16;
// Shapes on tiles and the key and face are designed in a 20 x 20 box and scaled to the tile size.
constexpr double kDesignTile = 20.0;

const QRgb kPlaceholderRed = qRgb(109, 0, 0);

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

// Smooth value noise over a lattice that wraps at the tile edge, so wall and floor tiles join
// without seams. Sampled in tile units (0..1), so a tile looks the same at every size.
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

// Whether pixel p is the last (or first) pixel of one of `parts` equal bands across `size`.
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

// Lightens the top and left edges of r and darkens the bottom and right ones, pixel exact.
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

QImage blankTile(int size, QRgb fill) {
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// Parquet: four squares with planks running across and down in turn.
QImage floorTile(int size) {
    QImage img = blankTile(size, 0);
    shadePixels(img, [size](int x, int y, double u, double v) {
        const bool across = (u < 0.5) == (v < 0.5);
        const int along = across ? x : y;
        const int side = across ? y : x;
        const double plankShade = hashUnit(along * 2 / size, side * 4 / size, 4);
        const double grain = across ? valueNoise(u, v, 3, 16, 41) : valueNoise(u, v, 16, 3, 41);
        QRgb c = scaled(qRgb(150, 94, 50), 0.86 + 0.16 * plankShade + 0.22 * (grain - 0.5));
        if (lastOfBand(side, size, 4) || lastOfBand(along, size, 2)) {
            c = scaled(c, 0.55);
        } else if (firstOfBand(side, size, 4)) {
            c = mix(c, qRgb(255, 220, 170), 0.25);
        }
        return c;
    });
    return img;
}

// Stones laid in two courses, the lower one shifted by a quarter tile.
QImage stoneTile(int size) {
    QImage img = blankTile(size, 0);
    shadePixels(img, [size](int x, int y, double u, double v) {
        const int course = y * 2 / size;
        const int shifted = (x + course * size / 4) % size;
        const int stone = shifted * 2 / size;
        const double shade = hashUnit(stone, course, 8);
        const double mottle = valueNoise(u, v, 6, 6, 81) + 0.5 * valueNoise(u, v, 12, 12, 82);
        QRgb c = scaled(qRgb(132, 132, 128), 0.82 + 0.2 * shade + 0.2 * (mottle - 0.75));
        if (lastOfBand(y, size, 2) || lastOfBand(shifted, size, 2)) {
            c = qRgb(54, 54, 54);
        } else if (firstOfBand(y, size, 2) || firstOfBand(shifted, size, 2)) {
            c = mix(c, qRgb(255, 255, 255), 0.35);
        }
        return c;
    });
    return img;
}

// Mottled, speckled wall block with a bevel; only the colour tells the three walls apart.
QImage wallTile(int size, QRgb base, int seed) {
    QImage img = blankTile(size, 0);
    shadePixels(img, [base, seed](int, int, double u, double v) {
        const double mottle =
            valueNoise(u, v, 4, 4, seed) + 0.5 * valueNoise(u, v, 8, 8, seed + 1) - 0.75;
        QRgb c = scaled(base, 0.92 + 0.3 * mottle);
        const double speck = hashUnit(static_cast<int>(u * 10), static_cast<int>(v * 10), seed + 2);
        if (speck < 0.14) c = scaled(c, 0.78);
        if (speck > 0.9) c = mix(c, qRgb(255, 255, 255), 0.3);
        return c;
    });
    bevel(img, img.rect(), size / 10, 0.45, 0.45);
    return img;
}

QImage darkBlockTile(int size) {
    QImage img = blankTile(size, qRgb(0, 0, 0));
    const int frame = size * 3 / 20;
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(150, 150, 150));
    p.fillRect(img.rect().adjusted(frame, frame, -frame, -frame), Qt::black);
    p.end();
    bevel(img, img.rect(), 1, 0.6, 0.5);
    bevel(img, img.rect().adjusted(frame - 1, frame - 1, 1 - frame, 1 - frame), 1, 0, 0.55);
    return img;
}

QImage exitTile(int size) {
    QImage img = blankTile(size, 0);
    shadePixels(img, [](int, int, double, double v) {
        return scaled(qRgb(178, 178, 182), 1.06 - 0.12 * v);
    });
    bevel(img, img.rect(), size / 10, 0.65, 0.55);
    const int inset = size * 3 / 10;
    const QRect panel = img.rect().adjusted(inset, inset, -inset, -inset);
    // An inset hatch: shaded the other way round, dark at top and left.
    for (int y = panel.top(); y <= panel.bottom(); ++y) {
        for (int x = panel.left(); x <= panel.right(); ++x) {
            const bool topLeft = y == panel.top() || x == panel.left();
            const bool bottomRight = y == panel.bottom() || x == panel.right();
            if (topLeft) {
                img.setPixel(x, y, qRgb(92, 92, 96));
            } else if (bottomRight) {
                img.setPixel(x, y, qRgb(236, 236, 240));
            }
        }
    }
    return img;
}

QImage placeholderTile(int size) {
    QImage img = blankTile(size, qRgb(0, 0, 0));
    QPainter p(&img);
    p.fillRect(1, 1, size - 2, size - 2, QColor(kPlaceholderRed));
    return img;
}

void drawFace(QPainter& p) {
    const QPointF centre(10, 10.8);
    QRadialGradient skin(QPointF(8.2, 9), 8.5);
    skin.setColorAt(0, QColor(255, 226, 190));
    skin.setColorAt(1, QColor(226, 160, 110));
    p.setPen(QPen(QColor(90, 50, 20), 0.8));
    p.setBrush(skin);
    p.drawEllipse(centre, 7.6, 7.4);

    // Hair: the top of the head with a fringe cut in two curves.
    QPainterPath hair;
    hair.moveTo(2.6, 10.2);
    hair.cubicTo(2.0, 1.6, 18.0, 1.6, 17.4, 10.2);
    hair.cubicTo(15.4, 6.4, 12.2, 6.2, 10.0, 7.8);
    hair.cubicTo(8.0, 6.0, 4.4, 6.6, 2.6, 10.2);
    p.setBrush(QColor(110, 60, 25));
    p.drawPath(hair);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(QPointF(7.4, 11.0), 1.1, 1.5);
    p.drawEllipse(QPointF(12.6, 11.0), 1.1, 1.5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(7.8, 10.5), 0.45, 0.45);
    p.drawEllipse(QPointF(13.0, 10.5), 0.45, 0.45);
    p.setBrush(QColor(255, 130, 130, 150));
    p.drawEllipse(QPointF(5.4, 13.4), 1.4, 0.9);
    p.drawEllipse(QPointF(14.6, 13.4), 1.4, 0.9);

    QPainterPath mouth;
    mouth.moveTo(7.6, 14.2);
    mouth.quadTo(10, 16.8, 12.4, 14.2);
    p.setPen(QPen(QColor(170, 30, 30), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
}

void drawKey(QPainter& p) {
    QPainterPath key;
    key.addEllipse(QPointF(5.6, 10), 4.4, 4.4);
    key.addRect(9.0, 8.6, 9.6, 2.8);
    key.addRect(12.4, 11.0, 1.8, 3.4);
    key.addRect(15.6, 11.0, 2.2, 4.2);
    key = key.simplified();
    QPainterPath hole;
    hole.addEllipse(QPointF(5.0, 10), 1.8, 1.8);
    key = key.subtracted(hole);

    QLinearGradient gold(0, 5.6, 0, 15.2);
    gold.setColorAt(0, QColor(255, 240, 140));
    gold.setColorAt(0.5, QColor(236, 186, 30));
    gold.setColorAt(1, QColor(170, 112, 10));
    p.setPen(QPen(QColor(96, 60, 0), 0.8));
    p.setBrush(gold);
    p.drawPath(key);
}

void drawBarrel(QPainter& p, QColor colour) {
    QPainterPath body;
    body.moveTo(5.6, 2.4);
    body.lineTo(14.4, 2.4);
    body.quadTo(17.6, 10, 14.4, 17.6);
    body.lineTo(5.6, 17.6);
    body.quadTo(2.4, 10, 5.6, 2.4);

    QLinearGradient shade(3.2, 0, 16.8, 0);
    shade.setColorAt(0, colour.darker(230));
    shade.setColorAt(0.32, colour.lighter(135));
    shade.setColorAt(0.6, colour);
    shade.setColorAt(1, colour.darker(260));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(body);

    p.save();
    p.setClipPath(body);
    QLinearGradient hoopShade(3.2, 0, 16.8, 0);
    hoopShade.setColorAt(0, QColor(40, 40, 40));
    hoopShade.setColorAt(0.32, QColor(200, 200, 200));
    hoopShade.setColorAt(1, QColor(30, 30, 30));
    p.setBrush(hoopShade);
    p.drawRect(QRectF(0, 4.6, 20, 1.6));
    p.drawRect(QRectF(0, 13.8, 20, 1.6));
    p.setPen(QPen(colour.darker(200), 0.5));
    p.drawLine(QPointF(8.2, 2.4), QPointF(7.6, 17.6));
    p.drawLine(QPointF(11.8, 2.4), QPointF(12.4, 17.6));
    p.restore();

    p.setPen(QPen(colour.darker(300), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    p.setBrush(colour.lighter(120));
    p.drawEllipse(QRectF(5.6, 1.4, 8.8, 2.2));
}

void drawBomb(QPainter& p) {
    QRadialGradient shell(QPointF(7.4, 9.4), 8, QPointF(7.0, 9.0));
    shell.setColorAt(0, QColor(170, 170, 190));
    shell.setColorAt(0.35, QColor(60, 60, 78));
    shell.setColorAt(1, QColor(8, 8, 14));
    p.setPen(QPen(QColor(120, 120, 140), 0.7));
    p.setBrush(shell);
    p.drawEllipse(QPointF(9.2, 11.6), 6.6, 6.6);

    p.save();
    p.translate(13.6, 5.6);
    p.rotate(45);
    p.setBrush(QColor(140, 140, 150));
    p.drawRect(QRectF(-1.8, -1.4, 3.6, 2.6));
    p.restore();

    QPainterPath fuse;
    fuse.moveTo(14.4, 4.6);
    fuse.quadTo(15.2, 1.8, 17.2, 2.8);
    p.setPen(QPen(QColor(200, 160, 90), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fuse);

    QRadialGradient spark(QPointF(17.4, 2.8), 2.6);
    spark.setColorAt(0, QColor(255, 255, 210));
    spark.setColorAt(0.45, QColor(255, 200, 40));
    spark.setColorAt(1, QColor(255, 80, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spark);
    p.drawEllipse(QPointF(17.4, 2.8), 2.6, 2.6);
}

// A white question mark outlined in black, drawn as strokes so it needs no font.
void drawQuestionMark(QPainter& p) {
    QPainterPath hook;
    hook.moveTo(6.6, 7.4);
    hook.cubicTo(6.6, 3.0, 13.4, 3.0, 13.4, 7.0);
    hook.cubicTo(13.4, 9.6, 10.0, 9.6, 10.0, 12.6);
    for (const auto& [colour, width] :
         {std::pair{QColor(Qt::black), 4.4}, std::pair{QColor(Qt::white), 2.4}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hook);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(QPointF(10, 16.2), width / 2 + 0.1, width / 2 + 0.1);
    }
}

QImage objectTile(int size, const std::function<void(QPainter&)>& draw) {
    QImage img = blankTile(size, qRgb(0, 0, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kDesignTile, size / kDesignTile);
    draw(p);
    return img;
}

QImage unknownTile(int size) {
    QImage img = blankTile(size, 0);
    shadePixels(img, [size](int x, int y, double, double) {
        return (x * 5 / size + y * 5 / size) % 2 ? qRgb(0, 0, 0) : qRgb(255, 0, 220);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kDesignTile, size / kDesignTile);
    drawQuestionMark(p);
    return img;
}

// One routine for both sheets, so a strip tile and its palette tile always match.
QImage partTile(int code, int size) {
    switch (code) {
        case part::kEmpty:
            return blankTile(size, qRgb(0, 0, 0));
        case part::kDarkBlock:
            return darkBlockTile(size);
        case part::kFloor:
            return floorTile(size);
        case part::kEntrance:
            return objectTile(size, drawFace);
        case part::kExit:
            return exitTile(size);
        case part::kKey:
            return objectTile(size, drawKey);
        case part::kStoneWall:
            return stoneTile(size);
        case part::kNormalWall:
            return wallTile(size, qRgb(236, 128, 172), 240);
        case part::kExitWall:
            return wallTile(size, qRgb(84, 184, 84), 250);
        case part::kKeyWall:
            return wallTile(size, qRgb(232, 206, 52), 260);
        case part::kBomb:
            return objectTile(size, drawBomb);
        default:
            break;
    }
    const auto barrel = [size](QColor colour) {
        return objectTile(size, [colour](QPainter& p) { drawBarrel(p, colour); });
    };
    switch (code) {
        case part::kGreenBarrel:
            return barrel(QColor(60, 176, 60));
        case part::kBlueBarrel:
            return barrel(QColor(60, 104, 224));
        case part::kPinkBarrel:
            return barrel(QColor(244, 130, 184));
        case part::kBeigeBarrel:
            return barrel(QColor(226, 202, 152));
        case part::kPurpleBarrel:
            return barrel(QColor(152, 72, 196));
        default:
            return placeholderTile(size);
    }
}

QFont labelFont() {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(10);
    font.setStyleStrategy(QFont::NoFontMerging);
    if (QFontInfo(font).family() != QStringLiteral("IPAPGothic")) {
        throw std::runtime_error("font IPAPGothic not found (install fonts-ipafont-gothic)");
    }
    return font;
}

QString paletteLabel(int code) {
    switch (code) {
        case part::kEntrance:
            return QStringLiteral("入り口");
        case part::kNormalWall:
            return QStringLiteral("通常壁");
        case part::kExitWall:
            return QStringLiteral("出口壁");
        case part::kKeyWall:
            return QStringLiteral("カギ壁");
        default:
            return {};
    }
}

// White text on a darkened band along the bottom of the tile reads on every tile colour.
void drawLabel(QImage& tile, const QString& text, const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    for (const QChar ch : text) {
        if (!raw.supportsCharacter(ch)) {
            throw std::runtime_error("label font lacks a character of " + text.toStdString());
        }
    }
    QPainter p(&tile);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRect band(0, tile.height() - 11, tile.width(), 11);
    p.fillRect(band, QColor(0, 0, 0, 200));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(band, Qt::AlignCenter, text);
}

QImage transparentPicture(int size, double design, const std::function<void(QPainter&)>& draw) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / design, size / design);
    draw(p);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage glyph(const std::function<void(QPainter&)>& draw) {
    return transparentPicture(kGlyph, kGlyph, draw);
}

void drawNoEntry(QPainter& p) {
    QRadialGradient red(QPointF(6, 5), 9);
    red.setColorAt(0, QColor(255, 110, 100));
    red.setColorAt(1, QColor(200, 10, 10));
    p.setPen(QPen(QColor(120, 0, 0), 1));
    p.setBrush(red);
    p.drawEllipse(QPointF(8, 8), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 6.5, 9, 3));
}

void drawClipboard(QPainter& p) {
    p.setPen(QPen(QColor(90, 55, 20), 1));
    p.setBrush(QColor(182, 120, 56));
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 13), 1, 1);
    p.setPen(QPen(QColor(130, 130, 130), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 4.5, 7, 9));
    p.setPen(QPen(QColor(90, 110, 170), 1));
    for (double y : {7.5, 9.5, 11.5}) p.drawLine(QPointF(6, y), QPointF(10, y));
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(QColor(210, 210, 215));
    p.drawRoundedRect(QRectF(5.5, 1.5, 5, 3), 1, 1);
}

void drawFolder(QPainter& p) {
    QPainterPath back;
    back.moveTo(1.5, 13.5);
    back.lineTo(1.5, 3.5);
    back.lineTo(6, 3.5);
    back.lineTo(7.5, 5);
    back.lineTo(13.5, 5);
    back.lineTo(13.5, 13.5);
    back.closeSubpath();
    p.setPen(QPen(QColor(140, 100, 10), 1));
    p.setBrush(QColor(226, 176, 48));
    p.drawPath(back);
    QPolygonF front({QPointF(4, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)});
    p.setBrush(QColor(252, 218, 96));
    p.drawPolygon(front);
}

void drawPage(QPainter& p, const QRectF& r, bool picture) {
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - 2, r.top());
    page.lineTo(r.right(), r.top() + 2);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setPen(Qt::NoPen);
    if (picture) {
        // A tiny landscape marks the page as a picture rather than text.
        p.setBrush(QColor(110, 170, 240));
        p.drawRect(QRectF(r.left() + 1, r.top() + 2, r.width() - 2, 2.5));
        p.setBrush(QColor(60, 170, 60));
        p.drawRect(QRectF(r.left() + 1, r.top() + 4.5, r.width() - 2, r.height() - 5.5));
        p.setBrush(QColor(230, 60, 40));
        p.drawRect(QRectF(r.left() + 2, r.top() + 3.5, 2, 2));
        return;
    }
    p.setPen(QPen(QColor(120, 140, 200), 1));
    for (double y = r.top() + 3; y < r.bottom() - 1; y += 2) {
        p.drawLine(QPointF(r.left() + 1.5, y), QPointF(r.right() - 1.5, y));
    }
}

void drawDiskette(QPainter& p, const QRectF& r) {
    QPainterPath body;
    body.moveTo(r.topLeft());
    body.lineTo(r.right() - 1.5, r.top());
    body.lineTo(r.right(), r.top() + 1.5);
    body.lineTo(r.bottomRight());
    body.lineTo(r.bottomLeft());
    body.closeSubpath();
    p.setPen(QPen(QColor(16, 28, 80), 1));
    p.setBrush(QColor(44, 76, 168));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(208, 208, 214));
    const double w = r.width();
    p.drawRect(QRectF(r.left() + w * 0.25, r.top() + 0.5, w * 0.5, r.height() * 0.33));
    p.setBrush(QColor(44, 76, 168));
    p.drawRect(QRectF(r.left() + w * 0.55, r.top() + 1, 1, r.height() * 0.22));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(r.left() + 1.5, r.top() + r.height() * 0.55, w - 3, r.height() * 0.45 - 1));
}

void drawSave(QPainter& p) {
    drawDiskette(p, QRectF(5.5, 5.5, 10, 10));
    drawPage(p, QRectF(0.5, 0.5, 8, 10), false);
}

void drawMakeBmp(QPainter& p) {
    drawPage(p, QRectF(0.5, 0.5, 7, 8), true);
    drawDiskette(p, QRectF(8.5, 7.5, 7, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 20, 20));
    p.drawRect(QRectF(2.5, 9.5, 2, 3.5));
    p.drawRect(QRectF(2.5, 11, 3.5, 2));
    p.drawPolygon(QPolygonF({QPointF(5.5, 9), QPointF(9, 12), QPointF(5.5, 15)}));
}

void drawPlay(QPainter& p) {
    QLinearGradient green(0, 2, 0, 14);
    green.setColorAt(0, QColor(110, 220, 110));
    green.setColorAt(1, QColor(20, 140, 40));
    p.setPen(QPen(QColor(10, 80, 20), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(green);
    p.drawPolygon(QPolygonF({QPointF(4.5, 2.5), QPointF(13, 8), QPointF(4.5, 13.5)}));
}

// An upward arrow turned by `degrees` about the glyph's centre.
void drawArrow(QPainter& p, double degrees, QColor fill, QColor outline) {
    p.translate(8, 8);
    p.rotate(degrees);
    p.translate(-8, -8);
    p.setPen(QPen(outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawPolygon(
        QPolygonF({QPointF(8, 1.5), QPointF(14.5, 8), QPointF(10.5, 8), QPointF(10.5, 14.5),
                   QPointF(5.5, 14.5), QPointF(5.5, 8), QPointF(1.5, 8)}));
}

void drawDoor(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 46, 18));
    p.drawRect(QRectF(2, 1, 12, 15));
    p.setPen(QPen(QColor(60, 32, 10), 1));
    p.setBrush(QColor(170, 104, 46));
    p.drawRect(QRectF(3.5, 2.5, 9, 13.5));
    p.setPen(QPen(QColor(120, 70, 28), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(5.5, 4.5, 5, 4));
    p.drawRect(QRectF(5.5, 10.5, 5, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 210, 60));
    p.drawEllipse(QPointF(11.2, 9.6), 1, 1);
}

// Greyed like a disabled toolbar button: light, flat grey with the shape's alpha kept.
QImage greyed(const QImage& img) {
    QImage out = img;
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            const int level = 128 + qGray(c) / 3;
            out.setPixel(x, y, qRgba(level, level, level, qAlpha(c)));
        }
    }
    return out;
}

// A walled little stage with the character and the key; image4 and the app icon share it.
QImage emblem(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double unit = size / 32.0;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(unit, unit, size - 2 * unit, size - 2 * unit), 5 * unit,
                           5 * unit);
    p.setClipPath(outline);
    const QImage floor = floorTile(size / 2);
    for (int i = 0; i < 4; ++i) p.drawImage((i % 2) * size / 2, (i / 2) * size / 2, floor);
    p.setClipping(false);
    p.scale(unit, unit);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 70, 70), 4.4));
    p.drawRoundedRect(QRectF(2.6, 2.6, 26.8, 26.8), 4, 4);
    p.setPen(QPen(QColor(150, 150, 146), 2.6));
    p.drawRoundedRect(QRectF(2.6, 2.6, 26.8, 26.8), 4, 4);
    p.setPen(QPen(QColor(210, 210, 205), 0.8));
    p.drawRoundedRect(QRectF(1.8, 1.8, 28.4, 28.4), 4.6, 4.6);

    p.save();
    p.translate(4.6, 4.2);
    p.scale(0.95, 0.95);
    drawFace(p);
    p.restore();
    p.translate(15.2, 17.6);
    p.scale(0.66, 0.66);
    drawKey(p);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage partSheet(int tileSize, bool labelled) {
    QImage sheet(kTilesAcross * tileSize, kTilesDown * tileSize, QImage::Format_RGB32);
    const QFont font = labelFont();
    QPainter p(&sheet);
    for (int code = 0; code < kTileCount; ++code) {
        QImage tile = partTile(code, tileSize);
        if (labelled && !paletteLabel(code).isEmpty()) drawLabel(tile, paletteLabel(code), font);
        p.drawImage((code % kTilesAcross) * tileSize, (code / kTilesAcross) * tileSize, tile);
    }
    return sheet;
}

class AssetWriter {
  public:
    explicit AssetWriter(const QString& folder) : mFolder(folder) {}

    // Opaque pictures go out as plain 24-bit BMP: no alpha channel, and they load at start-up
    // without the decoding that a PNG costs.
    void writeOpaque(const QString& path, const QImage& img) {
        write(path, img.convertToFormat(QImage::Format_RGB888));
    }
    void writeTransparent(const QString& path, const QImage& img) {
        write(path, img.convertToFormat(QImage::Format_ARGB32));
    }

    void writeResourceFile() const {
        QFile file(mFolder + QStringLiteral("/assets.qrc"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            throw std::runtime_error("cannot write assets.qrc");
        }
        QTextStream out(&file);
        out << "<RCC>\n    <qresource prefix=\"/\">\n";
        for (const QString& path : mPaths) {
            out << "        <file alias=\"" << path << "\">" << path << "</file>\n";
        }
        out << "    </qresource>\n</RCC>\n";
    }

  private:
    void write(const QString& path, const QImage& img) {
        const QString full = mFolder + QLatin1Char('/') + path;
        if (!QDir().mkpath(QFileInfo(full).path()) || !img.save(full)) {
            throw std::runtime_error("cannot write " + full.toStdString());
        }
        mPaths.push_back(path);
    }

    QString mFolder;
    QStringList mPaths;
};

void writeAssets(const QString& folder) {
    AssetWriter out(folder);
    out.writeOpaque(QStringLiteral("partstrip.bmp"), partSheet(kStripTile, false));
    out.writeOpaque(QStringLiteral("partpalette.bmp"), partSheet(kPaletteTile, true));
    out.writeOpaque(QStringLiteral("unknowntile20.bmp"), unknownTile(kStripTile));
    out.writeOpaque(QStringLiteral("unknowntile30.bmp"), unknownTile(kPaletteTile));

    const QImage makeBmp = glyph(drawMakeBmp);
    out.writeTransparent(QStringLiteral("glyphs/undo.png"), glyph(drawNoEntry));
    out.writeTransparent(QStringLiteral("glyphs/paste.png"), glyph(drawClipboard));
    out.writeTransparent(QStringLiteral("glyphs/load.png"), glyph(drawFolder));
    out.writeTransparent(QStringLiteral("glyphs/save.png"), glyph(drawSave));
    out.writeTransparent(QStringLiteral("glyphs/play.png"), glyph(drawPlay));
    out.writeTransparent(QStringLiteral("glyphs/makebmp.png"), makeBmp);
    out.writeTransparent(QStringLiteral("glyphs/makebmp_disabled.png"), greyed(makeBmp));
    const QColor arrowFill(52, 52, 60);
    const QColor arrowEdge(20, 20, 24);
    const std::pair<const char*, double> arrows[] = {
        {"up", 0}, {"right", 90}, {"down", 180}, {"left", 270}};
    for (const auto& [name, degrees] : arrows) {
        out.writeTransparent(
            QStringLiteral("glyphs/arrow_%1.png").arg(QLatin1String(name)),
            glyph([&, d = degrees](QPainter& p) { drawArrow(p, d, arrowFill, arrowEdge); }));
    }

    // The tile's key, enlarged so that it spans the whole indicator.
    out.writeTransparent(QStringLiteral("indicators/key.png"), glyph([](QPainter& p) {
                             p.translate(-0.7, -1.2);
                             p.scale(0.88, 0.88);
                             drawKey(p);
                         }));
    out.writeTransparent(QStringLiteral("indicators/entrance.png"), glyph([](QPainter& p) {
                             drawArrow(p, 180, QColor(226, 28, 28), QColor(120, 0, 0));
                         }));
    out.writeTransparent(QStringLiteral("indicators/door.png"), glyph(drawDoor));

    out.writeTransparent(QStringLiteral("image4.png"), emblem(32));
    out.writeTransparent(QStringLiteral("appicon.png"), emblem(64));
    out.writeResourceFile();
}

}  // namespace
}  // namespace quorl

int main(int argc, char** argv) {
    // Fonts need a GUI application, but the generator never shows a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        quorl::writeAssets(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorl-artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}

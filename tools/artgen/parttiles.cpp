#include "parttiles.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "partobjects.h"
#include "shading.h"
#include "stage/partcodes.h"

namespace quorl::artgen {

namespace {

// Shapes on tiles and the key and face are designed in a 20 x 20 box and scaled to the tile size.
constexpr double kDesignTile = 20.0;
const QRgb kPlaceholderRed = qRgb(109, 0, 0);

QImage blankTile(int size, QRgb fill) {
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

}  // namespace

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

namespace {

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

QImage objectTile(int size, const std::function<void(QPainter&)>& draw) {
    QImage img = blankTile(size, qRgb(0, 0, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kDesignTile, size / kDesignTile);
    draw(p);
    return img;
}

}  // namespace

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

}  // namespace quorl::artgen

#include "view/palettelabels.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>

#include "view/tilegeometry.h"

namespace quorl {
namespace {

bool inALabel(int x, int y) {
    return std::any_of(kLabelledPaletteCodes.begin(), kLabelledPaletteCodes.end(), [&](int code) {
        const PixelRect tile = paletteTileRect(code % 10, code / 10);
        return x >= tile.left && x < tile.right && y >= tile.top + kPaletteLabelTop &&
               y < tile.bottom;
    });
}

// Light enough to be a label's letter: the art writes in light grey on a dark band.
bool isLetter(QRgb pixel) {
    return qRed(pixel) > 0x90 && qGreen(pixel) > 0x90 && qBlue(pixel) > 0x90;
}

int lettersIn(const QImage& image, const QRect& area) {
    int letters = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) letters += isLetter(image.pixel(x, y));
    }
    return letters;
}

// Pixels that a label's letters made lighter than the bare band.
int writtenIn(const QImage& image, const QImage& blank, const QRect& area) {
    int written = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            written += qGray(image.pixel(x, y)) > qGray(blank.pixel(x, y)) + 0x30;
        }
    }
    return written;
}

QRect labelOf(int code) {
    const PixelRect tile = paletteTileRect(code % 10, code / 10);
    return {tile.left, tile.top + kPaletteLabelTop, kPaletteTileSize, kPaletteLabelHeight};
}

TEST(PaletteLabels, AreWrittenAnewInTheirBandsAndNothingElseChanges) {
    const TileArt& art = TileArt::shared();
    struct Row {
        const char* name;
        std::array<QString, 4> labels;  // an empty one leaves the band bare
    };
    const Row rows[] = {
        {"no label at all: not a trace of the Japanese is left", {}},
        {"English", {"Entry", "Wall", "Exit", "Key"}},
        {"labels too long for the tile are made smaller",
         {"Entrance", "Normal", "Exit wall", "Key wall"}},
        {"labels too long at any size are cut short", {"Entrance hall of the stage"}},
    };
    const QImage blank = paletteLabelledIn(art, {}, QGuiApplication::font());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage palette = paletteLabelledIn(art, row.labels, QGuiApplication::font());
        ASSERT_EQ(palette.size(), art.palette.size());
        int changedOutside = 0;
        for (int y = 0; y < palette.height(); ++y) {
            for (int x = 0; x < palette.width(); ++x) {
                if (!inALabel(x, y))
                    changedOutside += palette.pixel(x, y) != art.palette.pixel(x, y);
            }
        }
        EXPECT_EQ(changedOutside, 0);
        for (std::size_t i = 0; i < kLabelledPaletteCodes.size(); ++i) {
            const std::uint8_t code = kLabelledPaletteCodes[i];
            SCOPED_TRACE(int(code));
            EXPECT_GT(lettersIn(art.palette, labelOf(code)), 10);  // the art's own Japanese
            if (!row.labels[i].isEmpty()) {
                EXPECT_GT(writtenIn(palette, blank, labelOf(code)), 10);
            } else {
                EXPECT_EQ(lettersIn(palette, labelOf(code)), 0);
            }
            // The band's letters stay inside the tile: none on its outermost columns.
            const QRect band = labelOf(code);
            EXPECT_EQ(lettersIn(palette, {band.left(), band.top(), 1, band.height()}), 0);
            EXPECT_EQ(lettersIn(palette, {band.right(), band.top(), 1, band.height()}), 0);
        }
    }
}

}  // namespace
}  // namespace quorl

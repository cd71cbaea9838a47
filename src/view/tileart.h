#pragma once

#include <QImage>

namespace quorl {

// The tile pictures the editor draws with, loaded once from the embedded artwork.
struct TileArt {
    QImage strip;               // 200 x 80, 24 bits per pixel
    QImage palette;             // 300 x 120
    QImage unknownTile;         // 20 x 20, for codes without a tile of their own
    QImage unknownPaletteTile;  // 30 x 30

    static const TileArt& shared();
    // The same in the screen's pixel format (32 bits), for the pictures the windows show: the
    // screen takes them without converting them line by line at every paint.
    static const TileArt& sharedForScreen();
};

}  // namespace quorl

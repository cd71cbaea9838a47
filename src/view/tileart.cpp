#include "view/tileart.h"

#include <stdexcept>

#include "view/builtinimage.h"

namespace quorl {
namespace {

QImage loadArt(const char* path) {
    QImage image = builtInImage(path);
    if (image.isNull()) throw std::runtime_error(std::string("missing artwork ") + path);
    return image.convertToFormat(QImage::Format_RGB888);
}

}  // namespace

const TileArt& TileArt::shared() {
    static const TileArt art = [] {
        return TileArt{loadArt(":/partstrip.bmp"), loadArt(":/partpalette.bmp"),
                       loadArt(":/unknowntile20.bmp"), loadArt(":/unknowntile30.bmp")};
    }();
    return art;
}

const TileArt& TileArt::sharedForScreen() {
    static const TileArt art = [] {
        const TileArt& saved = shared();
        const auto convert = [](const QImage& image) {
            return image.convertToFormat(QImage::Format_RGB32);
        };
        return TileArt{convert(saved.strip), convert(saved.palette), convert(saved.unknownTile),
                       convert(saved.unknownPaletteTile)};
    }();
    return art;
}

}  // namespace quorl

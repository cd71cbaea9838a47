#include "view/tileart.h"

#include <stdexcept>

#include "view/builtinimage.h"

namespace quorl {
namespace {

QImage loadPicture(const char* path, QImage::Format format) {
    QImage image = builtInImage(path);
    if (image.isNull()) throw std::runtime_error(std::string("missing artwork ") + path);
    return image.convertToFormat(format);
}

TileArt loadArt(QImage::Format format) {
    return TileArt{loadPicture(":/partstrip.bmp", format), loadPicture(":/partpalette.bmp", format),
                   loadPicture(":/unknowntile20.bmp", format),
                   loadPicture(":/unknowntile30.bmp", format)};
}

}  // namespace

const TileArt& TileArt::shared() {
    static const TileArt art = loadArt(QImage::Format_RGB888);
    return art;
}

const TileArt& TileArt::sharedForScreen() {
    static const TileArt art = loadArt(QImage::Format_RGB32);
    return art;
}

}  // namespace quorl

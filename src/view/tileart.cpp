#include "view/tileart.h"

#include <stdexcept>

#include "view/builtinimage.h"

namespace quorl {
namespace {

QImage loadPicture(const char* path, QImage::Format format) {
    QImage image = builtInImage(path);
    if (image.isNull()) throw std::runtime_error(std::string("missing artwork ") + path);
    // In the format it is stored in, the picture stays where it lies in the program's file.
    return image.convertToFormat(format);
}

TileArt loadArt(QImage::Format format) {
    return TileArt{
        loadPicture(":/partstrip.rgb32", format), loadPicture(":/partpalette.rgb32", format),
        loadPicture(":/unknowntile20.rgb32", format), loadPicture(":/unknowntile30.rgb32", format)};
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

#include "export/bitmapexport.h"

#include <QBuffer>
#include <QByteArray>
#include <cerrno>
#include <cstdint>
#include <span>

#include "platform/atomicwrite.h"
#include "platform/fileextension.h"
#include "platform/filerewrite.h"
#include "platform/ioerror.h"

namespace quorl {

std::string bitmapPathFor(const std::string& stagePath) {
    return changeExtension(stagePath, ".BMP");
}

void writeBitmapFile(const QImage& picture, const std::string& path) {
    writePictureFile(picture, path, "BMP");
}

namespace {

// 96 dots per inch, as a Windows screen gives. A QImage takes the screen's resolution, or 100 dpi
// where no screen is open, so without this the editor and quorl-stage would write other headers.
constexpr int kDotsPerMetre = 3780;

QByteArray encodePicture(const QImage& picture, const char* format) {
    // Qt writes 24 bits per pixel for a picture of this format, whatever the display's depth.
    QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    rgb.setDotsPerMeterX(kDotsPerMetre);
    rgb.setDotsPerMeterY(kDotsPerMetre);
    QByteArray encoded;
    QBuffer buffer(&encoded);
    if (!buffer.open(QIODevice::WriteOnly) || !rgb.save(&buffer, format)) {
        throw IoError::fromErrno(EIO);
    }
    return encoded;
}

std::span<const std::uint8_t> bytesOf(const QByteArray& encoded) {
    return std::span(reinterpret_cast<const std::uint8_t*>(encoded.constData()),
                     static_cast<std::size_t>(encoded.size()));
}

}  // namespace

void writePictureFile(const QImage& picture, const std::string& path, const char* format) {
    writeFileAtomically(path, bytesOf(encodePicture(picture, format)));
}

void writeThumbnailFile(const QImage& picture, const std::string& path) {
    rewriteFile(path, bytesOf(encodePicture(picture, "PNG")));
}

}  // namespace quorl

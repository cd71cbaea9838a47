#include "view/builtinimage.h"

#include <QResource>

#include "view/rawpicture.h"

static void initArtResources() {
    Q_INIT_RESOURCE(assets);
}

namespace quorl {

QImage builtInImage(const char* path) {
    static const bool resources = (initArtResources(), true);
    (void)resources;
    const QByteArrayView name(path);
    const QImage::Format format = name.endsWith(".argb32")  ? QImage::Format_ARGB32_Premultiplied
                                  : name.endsWith(".rgb32") ? QImage::Format_RGB32
                                                            : QImage::Format_Invalid;
    const QResource resource(QString::fromLatin1(name));
    // Stored uncompressed (view/CMakeLists.txt): the resource's bytes are the file's own.
    if (format == QImage::Format_Invalid || !resource.isValid() ||
        resource.compressionAlgorithm() != QResource::NoCompression) {
        return {};
    }
    return rawPicture(QByteArrayView(resource.data(), resource.size()), format);
}

QPixmap builtInPixmap(const char* path) {
    return QPixmap::fromImage(builtInImage(path));
}

}  // namespace quorl

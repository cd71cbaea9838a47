#include "view/builtinimage.h"

#include <QFileInfo>
#include <QImageReader>
#include <QResource>

#include "view/rawpicture.h"

static void initArtResources() {
    Q_INIT_RESOURCE(assets);
}

namespace quorl {

QImage builtInImage(const char* path) {
    static const bool resources = (initArtResources(), true);
    (void)resources;
    const QString name = QString::fromLatin1(path);
    const QString format = QFileInfo(name).suffix();
    if (format == QLatin1String("argb32")) return rawPicture(QResource(name).uncompressedData());
    QImageReader reader(name, format.toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap builtInPixmap(const char* path) {
    return QPixmap::fromImage(builtInImage(path));
}

}  // namespace quorl

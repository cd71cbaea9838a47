#include "view/builtinimage.h"

#include <QFileInfo>
#include <QImageReader>

static void initArtResources() {
    Q_INIT_RESOURCE(assets);
}

namespace quorl {

QImage builtInImage(const char* path) {
    static const bool resources = (initArtResources(), true);
    (void)resources;
    const QString name = QString::fromLatin1(path);
    QImageReader reader(name, QFileInfo(name).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap builtInPixmap(const char* path) {
    return QPixmap::fromImage(builtInImage(path));
}

}  // namespace quorl

#include "platform/qtpath.h"

#include <QFile>

namespace quorl {

QString qtPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string pathFromQt(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString shownPath(const QString& path) {
    return path;
}

}  // namespace quorl

#include "platform/qtpath.h"

#include <QDir>

namespace quorl {

QString qtPath(const std::string& path) {
    return QString::fromStdString(path);
}

std::string pathFromQt(const QString& path) {
    return path.toStdString();
}

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace quorl

#include "platform/qtpath.h"

namespace quorl {

QString qtPath(const std::string& path) {
    return QString::fromStdString(path);
}

std::string pathFromQt(const QString& path) {
    return path.toStdString();
}

}  // namespace quorl

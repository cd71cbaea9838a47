#include "app/window/stagedrop.h"

#include <QFileInfo>
#include <QUrl>

namespace quorl {

std::optional<QString> droppedStageFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    const QFileInfo file(urls.front().toLocalFile());
    if (!file.isFile() || file.suffix().compare(QLatin1String("lvx"), Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    return file.absoluteFilePath();
}

}  // namespace quorl

#include "platform/gamefoldersetting.h"

#include <QSettings>

#include "platform/usersettings.h"

namespace quorl {
namespace {

const QString kKey = QStringLiteral("game/folder");

}  // namespace

std::string rememberedGameFolder() {
    std::string folder = userSettings().value(kKey).toString().toStdString();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool rememberGameFolder(const std::string& folder) {
    QSettings settings = userSettings();
    if (folder.empty()) {
        settings.remove(kKey);
    } else {
        settings.setValue(kKey, QString::fromStdString(folder));
    }
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace quorl

#include "platform/gamefoldersetting.h"

#include <QSettings>

#include "platform/usersettings.h"

namespace quorl {
namespace {

const QString kKey = QStringLiteral("game/folder");
const QString kStageFoldersKey = QStringLiteral("stages/recent");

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

std::vector<std::string> rememberedStageFolders() {
    std::vector<std::string> folders;
    for (const QString& folder : userSettings().value(kStageFoldersKey).toStringList()) {
        folders.push_back(folder.toStdString());
    }
    return folders;
}

bool rememberStageFolders(const std::vector<std::string>& folders) {
    QStringList list;
    for (const std::string& folder : folders) list << QString::fromStdString(folder);
    QSettings settings = userSettings();
    settings.setValue(kStageFoldersKey, list);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace quorl

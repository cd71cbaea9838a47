#include "platform/gamefoldersetting.h"

#include <QDir>
#include <QSettings>

#include "platform/usersettings.h"

namespace quorl {
namespace {

const QString kKey = QStringLiteral("game/folder");
const QString kStageFoldersKey = QStringLiteral("stages/recent");

}  // namespace

std::string rememberedGameFolder() {
    const QString remembered = userSettings().value(kKey).toString();
    // A relative folder would be looked for anew from wherever the editor starts.
    if (!QDir::isAbsolutePath(remembered)) return {};
    std::string folder = remembered.toStdString();
    if (folder.back() != '/') folder += '/';
    return folder;
}

bool rememberGameFolder(const std::string& folder) {
    if (!folder.empty() && !QDir::isAbsolutePath(QString::fromStdString(folder))) return false;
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

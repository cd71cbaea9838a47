#include "app/platform/gamefoldersetting.h"

#include <QSettings>

namespace quorl {
namespace {

const QString kKey = QStringLiteral("game/folder");
const QString kStageFoldersKey = QStringLiteral("stages/recent");

// Named in full: there is no application object to take the names from yet.
QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quorl-editor"),
                     QStringLiteral("quorl-editor"));
}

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

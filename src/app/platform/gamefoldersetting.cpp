#include "app/platform/gamefoldersetting.h"

#include <QSettings>

namespace quorl {
namespace {

const QString kKey = QStringLiteral("game/folder");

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

}  // namespace quorl

#include "platform/usersettings.h"

namespace quorl {

// An INI file, %APPDATA%\quorl-editor\quorl-editor.ini, with the keys it has on Linux; not the
// registry, so that it can be read, copied and removed like the rest of the user's files.
QSettings userSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quorl-editor"),
                     QStringLiteral("quorl-editor"));
}

}  // namespace quorl

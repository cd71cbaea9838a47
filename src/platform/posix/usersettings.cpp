#include "platform/usersettings.h"

namespace quorl {

QSettings userSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quorl-editor"),
                     QStringLiteral("quorl-editor"));
}

}  // namespace quorl

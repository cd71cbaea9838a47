#pragma once

#include <QCoreApplication>
#include <QString>

namespace quorl {

inline constexpr const char* kApplicationTitle =
    QT_TRANSLATE_NOOP("quorl::TMEdit", "Quorl面エディタV  ver6対応");

// Shown in the title bar and the task bar, and as the error box's title.
inline QString applicationTitle() {
    return QCoreApplication::translate("quorl::TMEdit", kApplicationTitle);
}

}  // namespace quorl

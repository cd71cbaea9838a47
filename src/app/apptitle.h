#pragma once

#include <QString>

namespace quorl {

// Shown in the title bar and the task bar, and as the error box's title.
inline QString applicationTitle() {
    return QStringLiteral("Quorl面エディタV  ver6対応");
}

}  // namespace quorl

#pragma once

#include <QMimeData>
#include <QString>
#include <optional>

namespace quorl {

// The stage file a drag from the file manager carries: exactly one local file named *.LVX in any
// case. Anything else carries none.
std::optional<QString> droppedStageFile(const QMimeData* data);

}  // namespace quorl

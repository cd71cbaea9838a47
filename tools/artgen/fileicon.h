#pragma once

#include <QImage>

namespace quorl::artgen {

// The stage file type's icon: a sheet with a folded corner that carries the emblem, so that a
// file manager shows stage files as the editor's own.
QImage stageFileIcon(int size);

}  // namespace quorl::artgen

#include "edit/palettepick.h"

#include <algorithm>
#include <cstdint>

#include "edit/undo.h"
#include "stage/partcodes.h"

namespace quorl {

bool pickFromPalette(EditorState& s, int x, int y) {
    const int column = std::clamp(x / kPaletteTileSize, 0, kTilesAcross - 1);
    const int row = std::clamp(y / kPaletteTileSize, 0, kTilesDown - 1);
    const int code = row * kTilesAcross + column;
    if (!isPickable(code)) return false;
    s.part.set(static_cast<std::uint8_t>(code));
    saveUndoCopy(s);
    return true;
}

}  // namespace quorl

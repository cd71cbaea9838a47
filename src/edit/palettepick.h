#pragma once

#include "edit/editorstate.h"

namespace quorl {

// A release over the palette at pixel (x, y), any button. A release outside it picks the nearest
// edge tile. Returns false for a placeholder tile (nothing changes, no undo point); otherwise the
// tile's part becomes current and an undo point is taken.
bool pickFromPalette(EditorState& s, int x, int y);

}  // namespace quorl

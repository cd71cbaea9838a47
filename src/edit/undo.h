#pragma once

#include "edit/editorstate.h"

namespace quorl {

// Takes the undo point: the whole grid, border ring included.
void saveUndoCopy(EditorState& s);

// One level of undo as an exchange, so a second call brings back what the first took away. Each
// exchange is a step of the history; the undo grid is the exchange's own, which the history leaves
// alone.
void undoExchange(EditorState& s);

}  // namespace quorl

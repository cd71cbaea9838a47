#pragma once

#include "edit/editorstate.h"

namespace quorl {

// Takes the undo point: the whole grid, border ring included.
void saveUndoCopy(EditorState& s);

// One level of undo as an exchange, so a second call brings back what the first took away.
void undoExchange(EditorState& s);

}  // namespace quorl

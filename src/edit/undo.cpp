#include "edit/undo.h"

namespace quorl {

void saveUndoCopy(EditorState& s) {
    s.undo = s.cells;
}

void undoExchange(EditorState& s) {
    s.modified = true;
    s.scratch = s.cells;
    s.cells = s.undo;
    s.undo = s.scratch;
}

}  // namespace quorl

#include "edit/undo.h"

#include "edit/historysteps.h"

namespace quorl {

void saveUndoCopy(EditorState& s) {
    s.undo = s.cells;
}

void undoExchange(EditorState& s) {
    beginStep(s);
    s.modified = true;
    s.scratch = s.cells;
    s.cells = s.undo;
    s.undo = s.scratch;
    endStep(s);
}

}  // namespace quorl

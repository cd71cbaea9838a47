#include "edit/historysteps.h"

namespace quorl {
namespace {

void followHistory(EditorState& s) {
    s.modified = !s.history.atSaved();
}

}  // namespace

void beginStep(EditorState& s) {
    s.history.beginStep(s.cells);
}

void endStep(EditorState& s) {
    // A new step only ever leaves the stage modified, which the command has set already.
    s.history.record(s.cells);
}

bool stepBack(EditorState& s, ShownAttributes& shown) {
    s.history.record(s.cells, shown);
    const bool stepped = s.history.stepBack(s.cells, shown);
    followHistory(s);
    return stepped;
}

bool stepForward(EditorState& s, ShownAttributes& shown) {
    s.history.record(s.cells, shown);
    const bool stepped = s.history.stepForward(s.cells, shown);
    followHistory(s);
    return stepped;
}

void markAttributeEdited(EditorState& s, const ShownAttributes& shown) {
    if (s.history.record(s.cells, shown)) followHistory(s);
}

void markNameTyped(EditorState& s, const ShownAttributes& shown) {
    // Typed back to the name it was, the step is gone again, and may leave the stage as saved.
    if (s.history.recordTyping(s.cells, shown)) followHistory(s);
}

void endNameTyping(EditorState& s) {
    s.history.endTyping();
}

void markUnmodified(EditorState& s) {
    s.history.markSaved();
    s.modified = false;
}

}  // namespace quorl

#include "edit/wholestage.h"

#include <cstdint>

#include "edit/historysteps.h"
#include "edit/transforms.h"
#include "edit/undo.h"
#include "stage/partcodes.h"

namespace quorl {
namespace {

void beginNewStage(EditorState& s) {
    beginStep(s);
    saveUndoCopy(s);
    s.fileName = kUnsavedFileName;
    s.hasStageFile = false;
    s.stageFileAsKnown.reset();
    s.part.set(part::kEmpty);
}

}  // namespace

void startRoomStage(EditorState& s) {
    beginNewStage(s);
    buildRoom(s.cells);
    endStep(s);
    markUnmodified(s);
}

void startFilledStage(EditorState& s) {
    const std::uint8_t code = s.part.code();
    beginNewStage(s);
    fillField(s.cells, code);
    endStep(s);
    markUnmodified(s);
}

void shiftStage(EditorState& s, Shift direction) {
    beginStep(s);
    saveUndoCopy(s);
    switch (direction) {
        case Shift::Up:
            shiftUp(s.cells);
            break;
        case Shift::Down:
            shiftDown(s.cells);
            break;
        case Shift::Left:
            shiftLeft(s.cells);
            break;
        case Shift::Right:
            shiftRight(s.cells);
            break;
    }
    s.modified = true;
    endStep(s);
}

void flipStage(EditorState& s, Flip axis) {
    beginStep(s);
    saveUndoCopy(s);
    if (axis == Flip::Horizontal) {
        flipHorizontal(s.cells, s.scratch);
    } else {
        flipVertical(s.cells, s.scratch);
    }
    s.modified = true;
    endStep(s);
}

void rotateStage(EditorState& s) {
    beginStep(s);
    saveUndoCopy(s);
    rotateLeftSquare(s.cells, s.scratch);
    s.modified = true;
    endStep(s);
}

}  // namespace quorl

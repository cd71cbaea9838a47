#include "edit/wholestage.h"

#include <cstdint>

#include "edit/transforms.h"
#include "edit/undo.h"
#include "stage/partcodes.h"

namespace quorl {
namespace {

void beginNewStage(EditorState& s) {
    saveUndoCopy(s);
    s.fileName = kUnsavedFileName;
    s.hasStageFile = false;
    s.part.set(part::kEmpty);
}

}  // namespace

void startRoomStage(EditorState& s) {
    beginNewStage(s);
    buildRoom(s.cells);
    s.modified = false;
}

void startFilledStage(EditorState& s) {
    const std::uint8_t code = s.part.code();
    beginNewStage(s);
    fillField(s.cells, code);
    s.modified = false;
}

void shiftStage(EditorState& s, Shift direction) {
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
}

void flipStage(EditorState& s, Flip axis) {
    saveUndoCopy(s);
    if (axis == Flip::Horizontal) {
        flipHorizontal(s.cells, s.scratch);
    } else {
        flipVertical(s.cells, s.scratch);
    }
    s.modified = true;
}

void rotateStage(EditorState& s) {
    saveUndoCopy(s);
    rotateLeftSquare(s.cells, s.scratch);
    s.modified = true;
}

}  // namespace quorl

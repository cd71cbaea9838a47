#pragma once

#include "edit/editorstate.h"

namespace quorl {

enum class Shift { Up, Down, Left, Right };
enum class Flip { Horizontal, Vertical };

// Name a stage gets from the room and fill commands until it is saved.
inline constexpr const char* kUnsavedFileName = "NoSaved.LVX";

// The whole-stage commands, each taking its undo point first and being one step of the history.
// Room and fill start a new, unsaved stage, which counts as unmodified, and expect the caller to
// have asked about discarding the old one; the stage folder, the ring and the attributes stay as
// they were.
void startRoomStage(EditorState& s);
void startFilledStage(EditorState& s);  // fills with the part that was current before
void shiftStage(EditorState& s, Shift direction);
void flipStage(EditorState& s, Flip axis);
void rotateStage(EditorState& s);

}  // namespace quorl

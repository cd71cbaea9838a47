#pragma once

#include "edit/editorstate.h"
#include "edit/stagehistory.h"

namespace quorl {

// The steps of the stage's history, as the editing commands take them and the keys walk them.
// The commands set the modified flag as they always have; a move through the history, and an
// attribute's edit, set it by where the stage then stands: clear only as last saved or loaded.

// A stroke, a paste or a command is one step, from beginStep before it to endStep after it.
void beginStep(EditorState& s);
void endStep(EditorState& s);

// One step back or forward, from the stage as the cells and `shown` hold it now: what changed
// since the last step is a step first. shown then holds the attributes to show. False at the end.
bool stepBack(EditorState& s, ShownAttributes& shown);
bool stepForward(EditorState& s, ShownAttributes& shown);

// An edit of centring, difficulty or author name, shown as the controls now show them: they are
// saved with the stage, so each edit is a step; a name typed on is one step until endNameTyping.
void markAttributeEdited(EditorState& s, const ShownAttributes& shown);
void markNameTyped(EditorState& s, const ShownAttributes& shown);
void endNameTyping(EditorState& s);

// The stage as it stands counts as unmodified from here: it was saved, loaded or newly built.
void markUnmodified(EditorState& s);

}  // namespace quorl

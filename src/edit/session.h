#pragma once

#include <string>

#include "edit/editorstate.h"
#include "edit/recoverycopy.h"
#include "stage/stagefile.h"

namespace quorl {

// The session's life outside the editing commands: start-up, a load, a save, an attribute edit.
// The window performs these steps through here and only reads the state.

// Start-up: an empty grid, code 0 current, the first stage folder, and whether the game plays.
// shown: the attributes the controls start with. Each of these starts the history anew.
void startSession(EditorState& s, const std::string& stageFolder, bool gameAvailable,
                  const ShownAttributes& shown);

// A game found after start-up, in gameFolder: it plays from now on when it can, and a session
// still untouched (no file, nothing changed) has its dialogs start in that folder, as the next
// start, which finds the game there, has.
void takeFoundGame(EditorState& s, const std::string& gameFolder, bool playable);

// A stage read from the file at path replaces the edited one: its cells, the file's folder and
// name, unmodified, code 0 current, and painting held off until the pointer has moved. shown: the
// attributes the controls show after the load.
void takeLoadedStage(EditorState& s, const LoadedStage& loaded, const std::string& path,
                     const ShownAttributes& shown);

// A save to path is done: the stage takes the file's folder and name, which a failed save leaves
// as they were. markSaved follows, with the file that now stands as `written`.
void nameStageFile(EditorState& s, const std::string& path);
void markSaved(EditorState& s, const FileIdentity& written);

// The session a killed editor left in its recovery copy replaces the new one: its cells, stage
// folder, file name and whether the file is the stage's own; modified, as it was when it was kept,
// and code 0 current, with no step back to a saved stage. shown: the copy's attributes as the
// controls now show them.
void takeRecoveredStage(EditorState& s, const RecoveryCopy& copy, const ShownAttributes& shown);

// The stage's own file is there as this run last loaded or saved it: nothing has replaced, changed
// or removed it since. False for a stage that no load or save of this run named.
bool stageFileUnchanged(const EditorState& s);

// The stage's own file: stage folder and current file name.
inline std::string stageFilePath(const EditorState& s) {
    return s.stageFolder + s.fileName;
}

}  // namespace quorl

#include "edit/session.h"

#include <utility>

#include "stage/partcodes.h"
#include "stage/stagepath.h"

namespace quorl {

void startSession(EditorState& s, const std::string& stageFolder, bool gameAvailable) {
    s.stageFolder = stageFolder;
    s.part.set(part::kEmpty);
    s.cells.clear();
    s.gameAvailable = gameAvailable;
}

void takeFoundGame(EditorState& s, const std::string& gameFolder, bool playable) {
    s.gameAvailable = playable;
    if (!s.hasStageFile && !s.modified) s.stageFolder = gameFolder;
}

void takeLoadedStage(EditorState& s, const LoadedStage& loaded, const std::string& path) {
    s.cells = loaded.cells;
    s.modified = false;
    s.part.set(part::kEmpty);
    nameStageFile(s, path);
    s.paintArmed = false;
}

void nameStageFile(EditorState& s, const std::string& path) {
    StagePath parts = splitStagePath(path);
    s.stageFolder = std::move(parts.folder);
    s.fileName = std::move(parts.name);
    s.hasStageFile = true;
}

void markSaved(EditorState& s) {
    s.modified = false;
}

void takeRecoveredStage(EditorState& s, const RecoveryCopy& copy) {
    s.cells = copy.cells;
    s.stageFolder = copy.stageFolder;
    s.fileName = copy.fileName;
    s.hasStageFile = copy.hasStageFile;
    s.modified = true;
    s.part.set(part::kEmpty);
}

void markAttributeEdited(EditorState& s) {
    s.modified = true;
}

}  // namespace quorl

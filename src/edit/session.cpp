#include "edit/session.h"

#include <utility>

#include "edit/historysteps.h"
#include "platform/ioerror.h"
#include "platform/readablefile.h"
#include "stage/partcodes.h"
#include "stage/stagepath.h"

namespace quorl {

void startSession(EditorState& s, const std::string& stageFolder, bool gameAvailable,
                  const ShownAttributes& shown) {
    s.stageFolder = stageFolder;
    s.part.set(part::kEmpty);
    s.cells.clear();
    s.history.restart(s.cells, shown, true);
    s.gameAvailable = gameAvailable;
}

void takeFoundGame(EditorState& s, const std::string& gameFolder, bool playable) {
    s.gameAvailable = playable;
    if (!s.hasStageFile && !s.modified) s.stageFolder = gameFolder;
}

void takeLoadedStage(EditorState& s, const LoadedStage& loaded, const std::string& path,
                     const ShownAttributes& shown) {
    s.cells = loaded.cells;
    s.history.restart(s.cells, shown, true);
    s.modified = false;
    s.part.set(part::kEmpty);
    nameStageFile(s, path);
    s.stageFileAsKnown = loaded.file;
    s.paintArmed = false;
}

void nameStageFile(EditorState& s, const std::string& path) {
    StagePath parts = splitStagePath(path);
    s.stageFolder = std::move(parts.folder);
    s.fileName = std::move(parts.name);
    s.hasStageFile = true;
    s.stageFileAsKnown.reset();
}

void markSaved(EditorState& s, const FileIdentity& written) {
    s.stageFileAsKnown = written;
    markUnmodified(s);
}

void takeRecoveredStage(EditorState& s, const RecoveryCopy& copy, const ShownAttributes& shown) {
    s.cells = copy.cells;
    s.history.restart(s.cells, shown, false);
    s.stageFileAsKnown.reset();
    s.stageFolder = copy.stageFolder;
    s.fileName = copy.fileName;
    s.hasStageFile = copy.hasStageFile;
    s.modified = true;
    s.part.set(part::kEmpty);
}

bool stageFileUnchanged(const EditorState& s) {
    if (!s.hasStageFile || !s.stageFileAsKnown) return false;
    try {
        const auto file = ReadableFile::openIfThere(stageFilePath(s), ReadableFile::Links::follow);
        return file && file->identity() == *s.stageFileAsKnown;
    } catch (const IoError&) {
        return false;  // no longer a file this user may read
    }
}

}  // namespace quorl

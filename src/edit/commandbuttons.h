#pragma once

#include "edit/editorstate.h"

namespace quorl {

// Which of the commands that need the game or a stage file can run now.
struct CommandAvailability {
    bool testPlay = false;      // plays the stage's own file
    bool exportBitmap = false;  // writes the picture beside the stage's file
    bool playAnother = false;
    bool replay = false;
};

inline CommandAvailability commandAvailability(const EditorState& s) {
    return {s.gameAvailable && s.hasStageFile, s.hasStageFile, s.gameAvailable, s.gameAvailable};
}

}  // namespace quorl

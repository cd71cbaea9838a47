#pragma once

#include "edit/blocks.h"
#include "edit/editorstate.h"

namespace quorl {

// Which of the commands that need the game or a stage file can run now.
struct CommandAvailability {
    bool testPlay = false;      // plays the stage's own file
    bool exportBitmap = false;  // writes the picture beside the stage's file
    bool playAnother = false;
    bool replay = false;
    bool paste = false;  // arms a paste of the copied block
};

inline CommandAvailability commandAvailability(const EditorState& s, const Blocks& blocks) {
    return {s.gameAvailable && s.hasStageFile, s.hasStageFile, s.gameAvailable, s.gameAvailable,
            blocks.blockCopied()};
}

}  // namespace quorl

#pragma once

namespace quorl {

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, which by default ends the program
// on the spot: the editor would lose its unsaved stage, and a save its chance to clean up. Ignored,
// the write fails with EFBIG instead, which a save reports like any other failure. Call it once at
// the start of a program that saves.
void ignoreFileSizeSignal();

}  // namespace quorl

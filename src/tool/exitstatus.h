#pragma once

#include <ostream>
#include <string_view>

namespace quorl {

// What the tool's exit status tells a script.
enum ExitStatus : int {
    kExitAllHold = 0,
    kExitRuleBroken = 1,
    kExitFailed = 2,  // a file could not be read or written, or the command line was wrong
};

// "quorl-stage: PATH: TEXT" on standard error, both as terminalText() shows them: the path byte
// for byte but for control bytes and backslashes.
void reportFailure(std::ostream& err, std::string_view path, std::string_view text);

// Flushes out (standard output, or a test's stream) and says whether it took everything printed
// so far. The first failure is said on err with the editor's text for it, once; a command stops
// there, as nothing it prints after reaches anyone. writeError is the errno of an earlier write
// to out that failed, where the caller kept it.
bool outputWritten(std::ostream& out, std::ostream& err, int writeError = 0);

// The status to exit with once standard output is flushed: kExitFailed, said on err, when it did
// not take everything printed (a full disk, say), whatever status the command had.
int flushStandardOutput(int status, std::ostream& err);

}  // namespace quorl

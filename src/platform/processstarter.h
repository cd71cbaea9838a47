#pragma once

#include <string>
#include <vector>

namespace quorl {

// A program to start, as the system is to run it.
struct ProcessCall {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingFolder;             // where it runs; empty: where the editor runs
    std::vector<std::string> environment;  // "NAME=value" entries that replace the editor's own
    // Where the system hands a program one line rather than a list (Windows): exactly that line.
    // Empty: the line is made from the program and its arguments, each quoted as it needs.
    std::string commandLine;

    bool operator==(const ProcessCall&) const = default;
};

// Starts a program and does not wait for it; the game is the only program the editor starts.
class ProcessStarter {
  public:
    virtual ~ProcessStarter() = default;
    // Each argument reaches the program as it stands: no shell reads it.
    virtual void startDetached(const ProcessCall& call) = 0;
};

// The real start, not waited for. Here a detached process whose parent is not the editor, so it
// leaves no zombie; the program and its arguments reach it byte for byte, and of the editor's
// descriptors it keeps only the standard streams. On Windows CreateProcessW with the call's line
// as it stands, shown normally, inheriting no handle. A failed start, a working folder it cannot
// enter included, is not reported; the game simply does not appear.
class DetachedProcessStarter : public ProcessStarter {
  public:
    void startDetached(const ProcessCall& call) override;
};

}  // namespace quorl

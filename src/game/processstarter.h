#pragma once

#include <string>
#include <vector>

namespace quorl {

// Starts a program and does not wait for it; the game is the only program the editor starts.
class ProcessStarter {
  public:
    virtual ~ProcessStarter() = default;
    // Each argument reaches the program as it stands: no shell reads it.
    virtual void startDetached(const std::string& program,
                               const std::vector<std::string>& arguments) = 0;
};

// The real start: a detached process whose parent is not the editor, so it leaves no zombie.
// The program and its arguments reach it byte for byte; of the editor's descriptors it keeps
// only the standard streams. A failed start is not reported; the game simply does not appear.
class DetachedProcessStarter : public ProcessStarter {
  public:
    void startDetached(const std::string& program,
                       const std::vector<std::string>& arguments) override;
};

}  // namespace quorl

#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "stage/stagefile.h"

namespace quorl {

// Reads FILE as a freshly started editor loads it and hands it to `write` for OUT, which writes
// atomically (a thumbnail aside), so a failed write leaves any earlier OUT intact. A failure is
// reported with its file named. Returns the exit status: 0, or 2. `nameLimit` is readStageFile's: a
// picture needs none of the author name, however long the file says it is.
int convertStage(const std::string& file, const std::string& output, std::ostream& err,
                 std::size_t nameLimit,
                 const std::function<void(const LoadedStage&, const std::string& output)>& write);

}  // namespace quorl

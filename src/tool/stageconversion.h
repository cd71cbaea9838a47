#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "stage/stagefile.h"

namespace quorl {

// Reads FILE as a freshly started editor loads it and hands it to `write` for OUT, which writes
// atomically, so a failed write leaves any earlier OUT intact. A failure is reported with its
// file named. Returns the exit status: 0, or 2.
int convertStage(const std::string& file, const std::string& output, std::ostream& err,
                 const std::function<void(const LoadedStage&, const std::string& output)>& write);

}  // namespace quorl

#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "stage/stagefile.h"

namespace quorl {

// Reads FILE as a freshly started editor loads it, turns it into OUT's bytes and writes them
// atomically, so a failed write leaves any earlier OUT intact. A failure is reported with its
// file named. Returns the exit status: 0, or 2.
int convertStage(const std::string& file, const std::string& output, std::ostream& err,
                 const std::function<std::vector<std::uint8_t>(const LoadedStage&)>& encode);

}  // namespace quorl

#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "stage/stagefile.h"

namespace quorl {

// The current format's bytes of a stage, as a freshly started editor saves it right after
// loading it: a legacy layout takes the start-up attributes beside its cells and legacy marker.
std::vector<std::uint8_t> upgradedStage(const LoadedStage& stage);

// `upgrade FILE -o OUT`: writes the stage in the current format to OUT, atomically; FILE is only
// replaced when OUT names it. Returns the exit status: 0, or 2 when FILE cannot be read or OUT
// not written.
int upgradeStage(const std::string& file, const std::string& output, std::ostream& err);

}  // namespace quorl

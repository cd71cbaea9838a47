#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quorl {

// `check PATH...`: one line for each stage that breaks a placement rule (exactly one entrance,
// one exit or exit wall, one key or key wall in the field), or with `json` one object for every
// stage. Returns the exit status: all hold, a rule broken, or a file that could not be read.
int checkStages(const std::vector<std::string>& paths, bool json, std::ostream& out,
                std::ostream& err);

}  // namespace quorl

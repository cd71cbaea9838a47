#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "stage/stagefile.h"

namespace quorl {

// Reads each stage of the pack as a freshly started editor loads it and hands it to `visit`. A
// file or folder that cannot be read is reported with the editor's text and the file named (in
// JSON Lines too when `json` is set), and the others are still read. Returns false when anything
// could not be read.
bool readPack(const std::vector<std::string>& paths, bool json, std::ostream& out,
              std::ostream& err,
              const std::function<void(const std::string& path, const LoadedStage&)>& visit);

}  // namespace quorl

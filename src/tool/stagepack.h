#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorl {

// One stage file to look at, or a folder that could not be listed (with the user's text).
struct PackEntry {
    std::string path;  // bytes, as given or as found
    std::optional<std::string> listingError;
};

// Expands the command line's paths: a folder stands for its *.LVX files (any case) at any depth,
// in name order folder by folder; anything else is taken as a stage file, so that one that cannot
// be read is reported by the reader. Links to folders are not followed, so a link cannot loop.
std::vector<PackEntry> stagePack(const std::vector<std::string>& paths);

}  // namespace quorl

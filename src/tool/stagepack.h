#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorl {

// One stage file to look at, or a folder or file that could not be looked at.
struct PackEntry {
    std::string path;                  // bytes, as given or as found
    std::optional<std::string> error;  // why it could not be looked at, in the user's text
};

// Expands the command line's paths: a folder stands for its *.LVX files (any case) at any depth,
// in name order folder by folder; anything else is taken as a stage file, so that one that cannot
// be read is reported by the reader. Links to folders are not followed, so a link cannot loop.
// Nothing is passed over unsaid: a folder that cannot be listed, and an entry in one that cannot
// be entered that may be a folder or is named like a stage file, come with their error.
std::vector<PackEntry> stagePack(const std::vector<std::string>& paths);

}  // namespace quorl

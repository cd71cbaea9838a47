#pragma once

#include <string>

namespace quorl {

// A stage path as folder (up to and including the last '/') and file name (the rest).
struct StagePath {
    std::string folder;
    std::string name;
};

inline StagePath splitStagePath(const std::string& path) {
    const auto cut = path.find_last_of('/');
    if (cut == std::string::npos) return {"", path};
    return {path.substr(0, cut + 1), path.substr(cut + 1)};
}

}  // namespace quorl

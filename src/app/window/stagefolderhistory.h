#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quorl {

// The folders stage files were last loaded from or saved to, latest first, and where the window
// keeps the list when it changes; the program keeps it in the user's settings, a test nowhere.
struct StageFolderHistory {
    std::vector<std::string> folders;
    std::function<void(const std::vector<std::string>&)> keep = [](const auto&) {};
};

}  // namespace quorl

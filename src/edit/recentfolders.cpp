#include "edit/recentfolders.h"

#include <algorithm>

namespace quorl {

void putFirst(std::vector<std::string>& folders, const std::string& folder) {
    std::erase(folders, folder);
    folders.insert(folders.begin(), folder);
    if (folders.size() > kRecentFolders) folders.resize(kRecentFolders);
}

}  // namespace quorl

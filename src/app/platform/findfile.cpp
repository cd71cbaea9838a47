#include "app/platform/findfile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/platform/fileisthere.h"

namespace quorl {
namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

}  // namespace

std::optional<std::string> findFileIgnoringCase(const std::string& folder,
                                                const std::string& name) {
    if (FileIsThere(folder + name)) return folder + name;
    std::optional<std::string> found;
    std::error_code error;
    // A folder that cannot be listed, or stops listing half-way, hides what it did not show.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string candidate = entry->path().filename().string();
        if (!sameIgnoringCase(candidate, name) || !FileIsThere(folder + candidate)) continue;
        if (!found || folder + candidate < *found) found = folder + candidate;
    }
    return found;
}

}  // namespace quorl

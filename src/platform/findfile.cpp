#include "platform/findfile.h"

#include <algorithm>
#include <cctype>

#include "platform/fileextension.h"
#include "platform/fileisthere.h"
#include "platform/folderlisting.h"

namespace quorl {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

// As findFileIgnoringCase, with the first `exact` bytes of the name matched as they stand.
std::optional<std::string> findFile(const std::string& folder, const std::string& name,
                                    std::size_t exact) {
    if (FileIsThere(folder + name)) return folder + name;
    const std::string_view head = std::string_view(name).substr(0, exact);
    const std::string_view tail = std::string_view(name).substr(head.size());
    // A folder that cannot be listed, or stops listing half-way, hides what it did not show.
    // The listing is in byte order, so the first match is the one to take.
    for (const FolderEntry& entry : listFolder(folder).entries) {
        const std::string& candidate = entry.name;
        if (candidate.starts_with(head) &&
            sameIgnoringCase(std::string_view(candidate).substr(head.size()), tail) &&
            FileIsThere(folder + candidate)) {
            return folder + candidate;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findFileIgnoringCase(const std::string& folder,
                                                const std::string& name) {
    return findFile(folder, name, 0);
}

std::string companionFile(const std::string& path, const std::string& extension) {
    const std::string named = changeExtension(path, extension);
    const std::size_t nameStart = named.rfind('/') + 1;  // 0 for a name without a folder
    const std::string folder = named.substr(0, nameStart);
    const std::string name = named.substr(nameStart);
    return findFile(folder.empty() ? "./" : folder, name, name.size() - extension.size())
        .value_or(named);
}

}  // namespace quorl

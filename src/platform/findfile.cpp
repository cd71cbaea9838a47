#include "platform/findfile.h"

#include <algorithm>
#include <cctype>
#include <limits>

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
    const std::string_view head = std::string_view(name).substr(0, exact);
    const std::string_view tail = std::string_view(name).substr(head.size());
    // Taken from the listing, so that the name is the one the file has even where the system
    // itself ignores case; the listing is in byte order, so the first match is the one to take.
    // Only the names are read: a look at every entry would cost the editor's start thousands of
    // them beside an installed program, and a stage pack's folder as many at each save.
    const FolderListing listing = glanceAtFolder(folder, std::numeric_limits<std::size_t>::max());
    std::optional<std::string> found;
    for (const FolderEntry& entry : listing.entries) {
        const std::string& candidate = entry.name;
        const bool same = candidate == name;
        if (!same && (found || !candidate.starts_with(head) ||
                      !sameIgnoringCase(std::string_view(candidate).substr(head.size()), tail))) {
            continue;
        }
        if (!FileIsThere(folder + candidate)) continue;
        if (same) return folder + name;  // the exact name wins
        found = folder + candidate;
    }
    // A folder that cannot be listed, or stops listing half-way, hides what it did not show; the
    // exact name may still be there.
    if (!found && FileIsThere(folder + name)) return folder + name;
    return found;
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

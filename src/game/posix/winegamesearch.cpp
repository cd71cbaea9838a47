#include "game/posix/winegamesearch.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "game/gamecheck.h"
#include "platform/folderlisting.h"

namespace quorl {
namespace {

bool isGameName(std::string_view name) {
    constexpr std::string_view kGame = "quorl.exe";
    return std::equal(name.begin(), name.end(), kGame.begin(), kGame.end(),
                      [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

std::optional<std::string> findGameUnderWine(const std::string& winePrefix,
                                             const WineSearchLimits& limits) {
    std::vector<std::string> level = {winePrefix + "/drive_c/"};
    std::size_t left = limits.entries;
    for (int depth = 0; depth <= limits.depth && !level.empty(); ++depth) {
        std::vector<std::string> deeper;
        for (const std::string& folder : level) {
            // A folder that cannot be read holds nothing that could be started either.
            const FolderListing listing = glanceAtFolder(folder, left);
            if (listing.cut) return std::nullopt;
            left -= listing.entries.size();
            const bool holdsGame =
                std::any_of(listing.entries.begin(), listing.entries.end(),
                            [](const FolderEntry& e) { return e.isFile && isGameName(e.name); });
            if (holdsGame && findGame(folder, winePrefix)) return folder;
            if (depth == limits.depth) continue;
            for (const FolderEntry& entry : listing.entries) {
                if (entry.isFolder) deeper.push_back(folder + entry.name + '/');
            }
        }
        level = std::move(deeper);
    }
    return std::nullopt;
}

}  // namespace quorl

#include "game/winegamesearch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "game/gamecheck.h"

namespace quorl {
namespace {

bool isGameName(std::string_view name) {
    constexpr std::string_view kGame = "quorl.exe";
    return std::equal(name.begin(), name.end(), kGame.begin(), kGame.end(),
                      [](unsigned char a, char b) { return std::tolower(a) == b; });
}

// The entry's type as the listing gives it, or from the entry itself (never what a link names)
// where the listing does not tell.
unsigned char typeOf(DIR* listing, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN) return entry.d_type;
    struct stat info {};
    if (::fstatat(::dirfd(listing), entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return DT_UNKNOWN;
    if (S_ISDIR(info.st_mode)) return DT_DIR;
    return S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
}

struct Listed {
    std::vector<std::string> folders;  // in name order
    bool holdsGame = false;
};

// One folder's names, counted against what is left to read; false when that ran out first.
bool listFolder(const std::string& folder, std::size_t& left, Listed& listed) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    // A folder that cannot be read holds nothing that could be started either.
    if (!listing) return true;
    while (const dirent* entry = ::readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (left == 0) return false;
        --left;
        const bool gameName = isGameName(name);
        if (!gameName && entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN) continue;
        const unsigned char type = typeOf(listing.get(), *entry);
        if (type == DT_DIR) listed.folders.emplace_back(name);
        if (type == DT_REG && gameName) listed.holdsGame = true;
    }
    std::sort(listed.folders.begin(), listed.folders.end());
    return true;
}

}  // namespace

std::optional<std::string> findGameUnderWine(const std::string& winePrefix,
                                             const WineSearchLimits& limits) {
    std::vector<std::string> level = {winePrefix + "/drive_c/"};
    std::size_t left = limits.entries;
    for (int depth = 0; depth <= limits.depth && !level.empty(); ++depth) {
        std::vector<std::string> deeper;
        for (const std::string& folder : level) {
            Listed listed;
            if (!listFolder(folder, left, listed)) return std::nullopt;
            if (listed.holdsGame && findGame(folder, winePrefix)) return folder;
            if (depth == limits.depth) continue;
            for (const std::string& name : listed.folders) deeper.push_back(folder + name + '/');
        }
        level = std::move(deeper);
    }
    return std::nullopt;
}

}  // namespace quorl

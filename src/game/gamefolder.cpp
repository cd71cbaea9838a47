#include "game/gamefolder.h"

#include <sys/stat.h>

#include <utility>

namespace quorl {
namespace {

bool isFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

GameLocation locateGame(const std::string& namedFolder, const std::string& programFolder,
                        const std::string& winePrefix) {
    const bool named = !namedFolder.empty() && isFolder(namedFolder);
    if (named) {
        if (auto game = findGame(namedFolder, winePrefix)) {
            return {namedFolder, std::move(game), true};
        }
    }
    auto beside = findGame(programFolder, winePrefix);
    if (named && !beside) return {namedFolder, std::nullopt, true};
    return {programFolder, std::move(beside), false};
}

}  // namespace quorl

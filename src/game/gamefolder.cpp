#include "game/gamefolder.h"

#include <utility>

#include "platform/files.h"

namespace quorl {

GameLocation locateGame(const std::string& namedFolder, const std::string& programFolder,
                        const std::string& systemRoot) {
    const bool named = !namedFolder.empty() && isFolder(namedFolder);
    if (named) {
        if (auto game = findGame(namedFolder, systemRoot)) {
            return {namedFolder, std::move(game), true};
        }
    }
    auto beside = findGame(programFolder, systemRoot);
    if (named && !beside) return {namedFolder, std::nullopt, true};
    return {programFolder, std::move(beside), false};
}

}  // namespace quorl

#include "game/gamesystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include "game/posix/drivetable.h"
#include "game/posix/winegamesearch.h"
#include "game/posix/wineprogram.h"
#include "platform/files.h"

namespace quorl {

std::string gameSystemRoot() {
    return winePrefix();
}

std::vector<std::string> systemLibraryFolders(const std::string& systemRoot,
                                              ExecutableFormat format) {
    // A 32-bit game in a 64-bit prefix has its system folder in syswow64.
    std::vector<std::string> folders = {systemRoot + "/drive_c/windows/system32/"};
    if (format == ExecutableFormat::windows32) {
        folders.push_back(systemRoot + "/drive_c/windows/syswow64/");
    }
    return folders;
}

std::optional<std::string> findInstalledGame(const std::string& systemRoot) {
    // A game in a prefix that someone else may change would be their program, run as this user.
    std::string prefix = systemRoot;
    // Looked at as itself: a trailing '/' would look through a link standing for the prefix.
    while (prefix.size() > 1 && prefix.back() == '/') prefix.pop_back();
    if (!isPrivateFolder(prefix + '/')) return std::nullopt;
    return findGameUnderWine(systemRoot);
}

StartProblem startProblem(ExecutableFormat format) {
    return startProblem(format, wineProgram());
}

std::string gamePlaceHint(const std::string& folder, bool named) {
    // A package's folder (/usr/bin/) is the system's, no place for the user's game.
    struct stat info {};
    const bool own = ::stat(folder.c_str(), &info) == 0 && info.st_uid == ::geteuid();
    if (named || own) return folder + " に置くか、";
    return "ゲームのインストーラーで Wine の " + winePrefix() + " に入れるか、";
}

std::string gameFolderSettingHint() {
    return "置いたフォルダを quorl-editor --game-folder DIR で指定してください。";
}

}  // namespace quorl

#include "game/gamesystem.h"

#include <windows.h>

#include "platform/windows/widetext.h"

namespace quorl {
namespace {

using SystemFolderCall = UINT(WINAPI*)(LPWSTR, UINT);

// A system folder as the call names it, ending in '/'; empty where it has none (the 32-bit
// folder on a 32-bit Windows).
std::string systemFolder(SystemFolderCall call) {
    wchar_t buffer[MAX_PATH + 1];
    const UINT length = call(buffer, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH) return {};
    return pathFromWindows(std::wstring_view(buffer, length)) + '/';
}

}  // namespace

// Windows says where its system folders are; there is no root to look under.
std::string gameSystemRoot() {
    return {};
}

std::vector<std::string> systemLibraryFolders(const std::string&, ExecutableFormat format) {
    // Where the game's own loader looks: a 32-bit game on a 64-bit Windows sees SysWOW64 as its
    // system folder.
    if (format == ExecutableFormat::windows32) {
        const std::string wow64 = systemFolder(::GetSystemWow64DirectoryW);
        if (!wow64.empty()) return {wow64};
    }
    return {systemFolder(::GetSystemDirectoryW)};
}

// The game is a program of this system: nothing is missing to start it.
StartProblem startProblem(ExecutableFormat) {
    return StartProblem::none;
}

// The editor lives in a folder of the user's: where the zip was unpacked, or the user's own
// programs folder that the installer writes to.
std::string gamePlaceHint(const std::string& folder, bool) {
    return folder + " に置くか、";
}

// Windows users set it where they installed the editor; the option stays for the zip's users.
std::string gameFolderSettingHint() {
    return "置いたフォルダをインストーラーの「ゲームのフォルダ」のページ "
           "(インストーラーをもう一度実行すると出ます) "
           "か、quorl-editor.exe --game-folder DIR で指定してください。";
}

// The game is installed as any Windows program is, and found where the user names it.
std::optional<std::string> findInstalledGame(const std::string&) {
    return std::nullopt;
}

}  // namespace quorl

#include "game/gamelaunch.h"

#include <algorithm>

namespace quorl {
namespace {

std::string windowsForm(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::optional<ProcessCall> processCallFor(const GameCommand& command) {
    // The game gets the line the editor builds, as the original editor gave it: its paths in
    // Windows form, the files quoted, the replay line's two blanks.
    GameCommand windows{windowsForm(command.executable), command.gap, {}};
    for (const std::string& file : command.files) windows.files.push_back(windowsForm(file));
    return ProcessCall{
        windows.executable, {}, folderOf(command.executable), {}, windows.commandLine()};
}

}  // namespace quorl

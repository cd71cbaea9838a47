#include "game/gamelaunch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace quorl {

bool isWindowsProgram(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char magic[2] = {};
    return file.read(magic, sizeof magic) && magic[0] == 'M' && magic[1] == 'Z';
}

namespace {

bool isExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> wineProgram() {
    // Read as bytes: a folder on PATH may have a name that is not valid UTF-8.
    const char* path = std::getenv("PATH");
    std::string_view folders = path == nullptr ? "" : path;
    while (!folders.empty()) {
        const std::size_t end = folders.find(':');
        const std::string_view folder = folders.substr(0, end);
        folders.remove_prefix(end == std::string_view::npos ? folders.size() : end + 1);
        if (folder.empty()) continue;
        const std::string candidate =
            std::string(folder) + (folder.back() == '/' ? "wine" : "/wine");
        if (isExecutableFile(candidate)) return candidate;
    }
    return std::nullopt;
}

bool canStartHere(const std::string& executable) {
    return !isWindowsProgram(executable) || wineProgram().has_value();
}

std::optional<ProcessCall> processCallFor(const GameCommand& command) {
    if (!isWindowsProgram(command.executable))
        return ProcessCall{command.executable, command.files};
    const auto wine = wineProgram();
    if (!wine) return std::nullopt;
    ProcessCall call{*wine, {command.executable}};
    call.arguments.insert(call.arguments.end(), command.files.begin(), command.files.end());
    return call;
}

void startGame(const GameCommand& command, ProcessStarter& starter) {
    if (const auto call = processCallFor(command))
        starter.startDetached(call->program, call->arguments);
}

}  // namespace quorl

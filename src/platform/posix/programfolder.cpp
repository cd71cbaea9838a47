#include "platform/programfolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace quorl {
namespace {

// A link in /proc gives no size of its own; the buffer grows until the path fits.
std::string readProcLink(const char* link) {
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        const ssize_t length = ::readlink(link, buffer.data(), buffer.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < buffer.size()) {
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

std::string executablePath() {
    return readProcLink("/proc/self/exe");
}

std::string workingFolder() {
    // glibc sizes the buffer itself; a folder removed while the editor runs in it has no name.
    char* folder = ::getcwd(nullptr, 0);
    if (folder == nullptr) return "./";
    std::string path = withSeparator(folder);
    std::free(folder);
    return path;
}

std::string writableOrHome(const std::string& folder, const std::string& homeFolder) {
    const bool denied = ::access(folder.c_str(), W_OK) != 0 &&
                        (errno == EACCES || errno == EPERM || errno == EROFS);
    return denied ? homeFolder : folder;
}

// A build tree or a package's folder is no place for the author's stages, unless the user keeps
// the game there too.
std::string unnamedStageFolder(const std::string& besideTheEditor, bool gameBeside,
                               const std::string& homeFolder) {
    return gameBeside ? writableOrHome(besideTheEditor, homeFolder) : homeFolder;
}

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : "/";
    }
    return withSeparator(home);
}

}  // namespace quorl

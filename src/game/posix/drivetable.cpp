#include "game/posix/drivetable.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string_view>

namespace quorl {
namespace {

bool windowsCanName(std::string_view rest) {
    for (const unsigned char c : rest) {
        if (c < 0x20 ||
            std::string_view("<>:\"|?*\\").find(static_cast<char>(c)) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// The path below a drive's root with "\" between its names; empty names (from "//") drop out.
std::string backslashed(std::string_view rest) {
    std::string windows;
    while (!rest.empty()) {
        const std::size_t end = rest.find('/');
        const std::string_view name = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (name.empty()) continue;
        if (!windows.empty()) windows += '\\';
        windows += name;
    }
    return windows;
}

}  // namespace

std::string winePrefix() {
    // Wine itself refuses a relative prefix, which would name another folder in every folder.
    const char* prefix = std::getenv("WINEPREFIX");
    if (prefix != nullptr && *prefix == '/') return prefix;
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : "") + "/.wine";
}

DriveTable::DriveTable(const std::string& prefix) {
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        struct stat info {};
        const std::string entry = prefix + "/dosdevices/" + letter + ':';
        if (::stat(entry.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            mDrives.push_back({static_cast<char>(letter - 'a' + 'A'), info.st_dev, info.st_ino});
        }
    }
}

std::string DriveTable::windowsPath(const std::string& path) const {
    if (path.empty() || path.front() != '/') return path;
    // From the file's own folder up to the root; the first folder that is a drive's root wins.
    for (std::size_t slash = path.rfind('/');; slash = path.rfind('/', slash - 1)) {
        const std::string_view rest = std::string_view(path).substr(slash + 1);
        if (!windowsCanName(rest)) return path;
        const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
        struct stat info {};
        if (::stat(folder.c_str(), &info) == 0) {
            for (const Drive& drive : mDrives) {
                if (drive.device == info.st_dev && drive.inode == info.st_ino) {
                    return std::string{drive.letter, ':', '\\'} + backslashed(rest);
                }
            }
        }
        if (slash == 0) return path;
    }
}

}  // namespace quorl

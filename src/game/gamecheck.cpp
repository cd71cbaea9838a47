#include "game/gamecheck.h"

#include <sys/stat.h>

#include <cstdlib>

#include "app/platform/findfile.h"
#include "game/gamelaunch.h"

namespace quorl {

std::int32_t packFileDate(std::time_t mtime) {
    std::tm local{};
    if (::localtime_r(&mtime, &local) == nullptr) {
        return -1;
    }
    // Seven bits count the years from 1980; a date outside 1980..2107 has no packed form.
    const int year = local.tm_year + 1900;
    if (year < 1980 || year > 2107) {
        return -1;
    }
    const std::uint32_t packed = static_cast<std::uint32_t>(year - 1980) << 25 |
                                 static_cast<std::uint32_t>(local.tm_mon + 1) << 21 |
                                 static_cast<std::uint32_t>(local.tm_mday) << 16 |
                                 static_cast<std::uint32_t>(local.tm_hour) << 11 |
                                 static_cast<std::uint32_t>(local.tm_min) << 5 |
                                 static_cast<std::uint32_t>(local.tm_sec / 2);
    return static_cast<std::int32_t>(packed);
}

std::string systemFolder() {
    const char* prefix = std::getenv("WINEPREFIX");
    std::string folder;
    if (prefix != nullptr && *prefix != '\0') {
        folder = prefix;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::string(home != nullptr ? home : "") + "/.wine";
    }
    return folder + "/drive_c/windows/system32";
}

namespace {

bool isNewEnough(const std::string& executable) {
    struct stat info {};
    return ::stat(executable.c_str(), &info) == 0 && packFileDate(info.st_mtime) > kGameVersionDate;
}

}  // namespace

std::optional<std::string> findPlayableGame(const std::string& programFolder,
                                            const std::string& systemFolder) {
    const auto executable = findFileIgnoringCase(programFolder, "QUORL.EXE");
    if (!executable || !isNewEnough(*executable)) return std::nullopt;
    const std::string library = "KBGM32.DLL";
    const bool hasSeparator = !systemFolder.empty() && systemFolder.back() == '/';
    if (!findFileIgnoringCase(programFolder, library) &&
        !findFileIgnoringCase(systemFolder + (hasSeparator ? "" : "/"), library)) {
        return std::nullopt;
    }
    if (!canStartHere(*executable)) return std::nullopt;
    return executable;
}

}  // namespace quorl

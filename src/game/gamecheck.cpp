#include "game/gamecheck.h"

#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "app/platform/findfile.h"
#include "game/wineprogram.h"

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

namespace {

bool isNewEnough(const std::string& executable) {
    struct stat info {};
    return ::stat(executable.c_str(), &info) == 0 && packFileDate(info.st_mtime) > kGameVersionDate;
}

}  // namespace

std::optional<FoundGame> findGame(const std::string& programFolder, const std::string& winePrefix) {
    const auto executable = findFileIgnoringCase(programFolder, "QUORL.EXE");
    if (!executable || !isNewEnough(*executable)) return std::nullopt;
    const ExecutableFormat format = executableFormat(*executable);
    std::vector<std::string> libraryFolders = {programFolder,
                                               winePrefix + "/drive_c/windows/system32/"};
    if (format == ExecutableFormat::windows32) {
        libraryFolders.push_back(winePrefix + "/drive_c/windows/syswow64/");
    }
    const bool hasLibrary =
        std::any_of(libraryFolders.begin(), libraryFolders.end(), [](const std::string& folder) {
            return findFileIgnoringCase(folder, "KBGM32.DLL").has_value();
        });
    if (!hasLibrary) return std::nullopt;
    return FoundGame{*executable, format, startProblem(format, wineProgram())};
}

}  // namespace quorl

#include "game/gamecheck.h"

#include <algorithm>
#include <vector>

#include "game/gamesystem.h"
#include "platform/files.h"
#include "platform/findfile.h"
#include "platform/localtime.h"

namespace quorl {

std::int32_t packFileDate(std::time_t mtime) {
    std::tm local{};
    if (!localTime(mtime, local)) {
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
    const auto changed = modificationTime(executable);
    return changed && packFileDate(*changed) > kGameVersionDate;
}

}  // namespace

std::optional<FoundGame> findGame(const std::string& programFolder, const std::string& systemRoot) {
    const auto executable = findFileIgnoringCase(programFolder, "QUORL.EXE");
    if (!executable || !isNewEnough(*executable)) return std::nullopt;
    const ExecutableFormat format = executableFormat(*executable);
    std::vector<std::string> libraryFolders = {programFolder};
    for (std::string& folder : systemLibraryFolders(systemRoot, format)) {
        libraryFolders.push_back(std::move(folder));
    }
    const bool hasLibrary =
        std::any_of(libraryFolders.begin(), libraryFolders.end(), [](const std::string& folder) {
            return findFileIgnoringCase(folder, "KBGM32.DLL").has_value();
        });
    if (!hasLibrary) return std::nullopt;
    return FoundGame{*executable, format, startProblem(format)};
}

}  // namespace quorl

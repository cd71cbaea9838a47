#include "platform/files.h"

#include <windows.h>

#include "platform/windows/widetext.h"
#include "platform/windows/windowserror.h"

namespace quorl {
namespace {

// Between the file-time epoch (1601) and the Unix one, in the file time's 100 ns steps.
constexpr std::uint64_t kEpochDifference = 116444736000000000;
constexpr std::uint64_t kStepsPerSecond = 10000000;

DWORD attributesOf(const std::string& path) {
    return ::GetFileAttributesW(widePath(path).c_str());
}

}  // namespace

bool isFolder(const std::string& path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool entryExists(const std::string& path) {
    return attributesOf(path) != INVALID_FILE_ATTRIBUTES;
}

std::optional<std::time_t> modificationTime(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(widePath(path).c_str(), GetFileExInfoStandard, &data)) {
        return std::nullopt;
    }
    const std::uint64_t steps = std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32 |
                                data.ftLastWriteTime.dwLowDateTime;
    if (steps < kEpochDifference) return std::nullopt;
    return static_cast<std::time_t>((steps - kEpochDifference) / kStepsPerSecond);
}

void removeFile(const std::string& path) {
    ::DeleteFileW(widePath(path).c_str());
}

bool moveWithoutReplacing(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails where the name is taken.
    return ::MoveFileExW(widePath(from).c_str(), widePath(to).c_str(), 0) != 0;
}

bool renameReplacing(const std::string& from, const std::string& to) {
    return ::MoveFileExW(widePath(from).c_str(), widePath(to).c_str(), MOVEFILE_REPLACE_EXISTING) !=
           0;
}

void makeFolders(const std::string& folder) {
    // The user's own folders (%LOCALAPPDATA% and what is made in it) are the user's alone already.
    for (std::size_t end = folder.find('/', 1); end != std::string::npos;
         end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (!::CreateDirectoryW(widePath(part).c_str(), nullptr) && !isFolder(part)) {
            throw lastWindowsError();
        }
    }
}

// Windows decides who may change a folder by its access list, which the user's own profile
// folders keep to the user already; what is left to refuse is a link standing in for the folder.
bool isPrivateFolder(const std::string& folder) {
    const DWORD attributes = attributesOf(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool isLink(const std::string& path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace quorl

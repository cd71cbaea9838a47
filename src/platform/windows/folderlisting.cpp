#include "platform/folderlisting.h"

#include <windows.h>

#include <algorithm>
#include <limits>

#include "platform/windows/handle.h"
#include "platform/windows/widetext.h"
#include "platform/windows/windowserror.h"

namespace quorl {
namespace {

IoError listingError(DWORD error) {
    return windowsError(error);
}

// The listing itself tells what each entry is; a link to a folder is a reparse point, no folder.
FolderEntry entryOf(const WIN32_FIND_DATAW& found) {
    FolderEntry entry;
    entry.name = toUtf8(found.cFileName);
    const DWORD attributes = found.dwFileAttributes;
    entry.isFolder =
        (attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
    entry.isFile = !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT |
                                   FILE_ATTRIBUTE_DEVICE));
    entry.mayBeAFolder = entry.isFolder;
    return entry;
}

// The listing tells what each entry is, so a glance and a full listing differ only in how many
// names they read.
FolderListing listNames(const std::string& folder, std::size_t mostNames) {
    FolderListing listing;
    const bool separated = !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
    const std::wstring pattern = widePath(folder + (separated ? "*" : "/*"));
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        // A drive's root holds no "." or "..", so an empty one lists nothing at all.
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND) listing.error = listingError(error);
        return listing;
    }
    for (;;) {
        const std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..") {
            if (listing.entries.size() == mostNames) {
                listing.cut = true;
                break;
            }
            listing.entries.push_back(entryOf(found));
        }
        if (!::FindNextFileW(search, &found)) {
            const DWORD error = ::GetLastError();
            if (error != ERROR_NO_MORE_FILES) listing.error = listingError(error);
            break;
        }
    }
    ::FindClose(search);
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return listing;
}

}  // namespace

FolderListing listFolder(const std::string& folder) {
    return listNames(folder, std::numeric_limits<std::size_t>::max());
}

FolderListing glanceAtFolder(const std::string& folder, std::size_t mostNames) {
    FolderListing listing = listNames(folder, mostNames);
    listing.error.reset();
    return listing;
}

}  // namespace quorl

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/ioerror.h"

namespace quorl {

// An entry of a listed folder and what was found out about it, looked at through the listed
// folder rather than by its whole path, so that a path longer than the system takes is still seen.
struct FolderEntry {
    std::string name;
    bool isFolder = false;         // the entry itself: a link to a folder is no folder here
    bool isFile = false;           // a regular file, the entry itself: a link is none
    bool gone = false;             // removed since the listing
    std::optional<IoError> error;  // why it could not be looked at
    bool mayBeAFolder = false;     // as far as the listing tells, where it could not be looked at
};

struct FolderListing {
    std::vector<FolderEntry> entries;  // in byte order of their names, without "." and ".."
    // Why the folder could not be listed, or stopped listing part-way (the entries are those seen
    // before).
    std::optional<IoError> error;
    bool cut = false;  // there were more names than asked for: entries holds those read
};

FolderListing listFolder(const std::string& folder);

// A quick look for a search through folders of unknown size: at most mostNames names, read in the
// order the system gives them, and what each entry is as the listing itself tells, looked at on
// its own only where the listing does not say; gone and error are never set.
FolderListing glanceAtFolder(const std::string& folder, std::size_t mostNames);

}  // namespace quorl

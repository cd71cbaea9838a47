#include "tool/stagepack.h"

#include "platform/files.h"
#include "platform/folderlisting.h"
#include "tool/extension.h"

namespace quorl {
namespace {

bool isStageName(const std::string& name) {
    return hasExtensionIgnoringCase(name, ".lvx");
}

std::string joinPath(const std::string& folder, const std::string& name) {
    return folder.ends_with('/') ? folder + name : folder + '/' + name;
}

void addFolder(const std::string& folder, std::vector<PackEntry>& pack) {
    // The listing is closed before going deeper, so that a deep tree holds no descriptor per level.
    const FolderListing listing = listFolder(folder);
    if (listing.error) pack.push_back({folder, listing.error->english()});
    for (const FolderEntry& entry : listing.entries) {
        const std::string path = joinPath(folder, entry.name);
        if (entry.gone) continue;  // gone since the listing
        if (entry.error) {
            // In a folder that may be listed but not entered nothing can be looked at.
            if (entry.mayBeAFolder || isStageName(entry.name))
                pack.push_back({path, entry.error->english()});
        } else if (entry.isFolder) {
            addFolder(path, pack);
        } else if (isStageName(entry.name)) {
            pack.push_back({path, std::nullopt});
        }
    }
}

}  // namespace

std::vector<PackEntry> stagePack(const std::vector<std::string>& paths) {
    std::vector<PackEntry> pack;
    for (const std::string& path : paths) {
        // A folder named on the command line is listed even when the name is a link to it.
        if (isFolder(path)) {
            addFolder(path, pack);
        } else {
            pack.push_back({path, std::nullopt});
        }
    }
    return pack;
}

}  // namespace quorl

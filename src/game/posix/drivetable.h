#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace quorl {

// The Wine prefix the Windows game runs in: $WINEPREFIX where it is an absolute path, or ~/.wine.
std::string winePrefix();

// The drives of a Wine prefix, as its dosdevices/<letter>: entries stand when the table is read.
// Drives are told apart by the folders they lead to, as Wine does, so links on either side do not
// matter and an entry that leads nowhere (a link loop, say) is no drive.
class DriveTable {
  public:
    explicit DriveTable(const std::string& prefix);

    // The Windows form of an absolute path: the drive whose root is the deepest folder holding
    // the file (the lowest letter on a tie), then the rest of the path with "\" separators. The
    // path as it stands where no drive holds it, or where a name on the way holds a character
    // that Windows names cannot.
    std::string windowsPath(const std::string& path) const;

  private:
    struct Drive {
        char letter;
        dev_t device;
        ino_t inode;
    };
    std::vector<Drive> mDrives;  // in letter order
};

}  // namespace quorl

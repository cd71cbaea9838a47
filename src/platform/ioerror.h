#pragma once

#include <stdexcept>
#include <string>

namespace quorl {

// A file-system failure; the message is the text the user is shown.
class IoError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;

    static IoError readPastEnd();
    // The stage file that still holds the rest of a long author name is no longer as it was read.
    static IoError nameSourceChanged();
    // A folder that others may change, or that is not the user's, where only the user's will do.
    static IoError folderNotPrivate(const std::string& folder);
    // Maps an errno value to the user's text: not found, access denied, disk full, or the number.
    // Each system's file gives its own error numbers their place.
    static IoError fromErrno(int error);
};

}  // namespace quorl

#pragma once

#include <stdexcept>
#include <string>

namespace quorl {

// A file-system failure; the message is the text the user is shown.
class IoError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;

    static IoError readPastEnd();
    static IoError notFound();
    static IoError accessDenied();
    static IoError diskFull();
    // Any other failure, by its number.
    static IoError numbered(int error);
    // The stage file that still holds the rest of a long author name is no longer as it was read.
    static IoError nameSourceChanged();
    // A save of a long author name's rest over the file it is copied from, where the folder takes
    // no new file: written in place, the copy would overwrite the rest before reading it.
    static IoError nameRestOntoItself();
    // A folder that others may change, or that is not the user's, where only the user's will do.
    static IoError folderNotPrivate(const std::string& folder);
    // Maps an errno value to the user's text: not found, access denied, disk full, or the number.
    static IoError fromErrno(int error);

  private:
    // The errno values that only this system has (a full quota on POSIX), or the number.
    static IoError fromSystemErrno(int error);
};

}  // namespace quorl

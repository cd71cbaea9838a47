#pragma once

#include <stdexcept>
#include <string>

namespace quorl {

// A file-system failure; the message is the text the user is shown.
class IoError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;

    static IoError readPastEnd();
    // Maps an errno value to the user's text: not found, access denied, disk full, or the number.
    // Each system's file gives its own error numbers their place.
    static IoError fromErrno(int error);
};

}  // namespace quorl

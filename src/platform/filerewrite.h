#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quorl {

// Writes data as the whole content of the file at path, through one descriptor and in place: an
// existing regular file is cut to nothing and filled again, so that a program holding it open
// reads the new content through its own descriptor; a missing file is created with the umask's
// mode. The file itself is never a link, and anything but a regular file is refused; on POSIX so
// is another user's file, and a link on the way is followed only where any save would follow it
// (posix/savetarget.h). Neither the folder is read nor the data synced, so the cost is the same in
// any folder; a failure part-way can leave the file partly written (a new one is removed). IoError
// carries the user's text.
void rewriteFile(const std::string& path, std::span<const std::uint8_t> data);

}  // namespace quorl

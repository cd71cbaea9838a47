#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quorl {

// Replaces the file at path with data atomically: the data goes to a temporary file with a short
// hidden name in the same folder, which is renamed over the old file only when every byte is on
// the disk. On any failure the previous file is intact and IoError is thrown with the user's text.
//
// Links are followed by the rule of resolveSaveTarget(); a target that is not a regular file is
// refused. Where the folder takes no new file but the file itself may be written, it is written
// in place instead, which a failure can leave partly written. Temporary files that an earlier save
// left behind when it was killed are removed from the folder first; those of saves still running,
// in this process or another, are left alone where the file system has file locks.
void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> data);

}  // namespace quorl

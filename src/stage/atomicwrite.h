#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "stage/namerest.h"

namespace quorl {

// The system calls through which a save opens, fills, syncs and names the file it writes. The
// program uses the system's own; a test wraps them to see each step happen, in order.
struct SaveCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd, mode_t mode)> fchmod;
    std::function<int(int fd)> fdatasync;
    std::function<int(const char* from, const char* to)> rename;
};

const SaveCalls& systemSaveCalls();

// Replaces the file at path with data atomically: the data goes to a temporary file with a short
// hidden name in the same folder, which only the user may read or write until every byte is on
// the disk; it then takes its final mode and is renamed over the old file. On any failure the
// previous file is intact, the temporary file is gone and IoError is thrown with the user's text.
//
// Links are followed by the rule of resolveSaveTarget(); a target that is not a regular file is
// refused. Where the folder takes no new file but the file itself may be written, it is written
// in place instead, which a failure can leave partly written. Temporary files that an earlier save
// left behind when it was killed are removed from the folder first; those of saves still running,
// in this process or another, are left alone where the file system has file locks. No other
// process can make a save wait: a temporary file whose lock another holds is given up for a new
// one.
void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> data,
                         const SaveCalls& calls = systemSaveCalls());

// A file's content in pieces: the function hands each to `put`, in order, so that a file bigger
// than the memory can be written; an exception from it fails the save as a failed write does.
using SavePut = std::function<void(std::span<const std::uint8_t>)>;
using SavePieces = std::function<void(const SavePut& put)>;

// As above, for content in pieces; gives the identity of the file written.
FileIdentity writePiecesAtomically(const std::string& path, const SavePieces& content,
                                   const SaveCalls& calls = systemSaveCalls());

}  // namespace quorl

#pragma once

#include <cstdint>

namespace quorl {

// What tells one version of a file from another without reading it: a file replaced by a save,
// grown, cut or rewritten in place has another. The change time counts too, as no one can set it
// back: a write followed by a modification time put back is still seen.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

}  // namespace quorl

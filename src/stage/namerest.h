#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace quorl {

// What tells one version of a file from another without reading it: a file replaced by a save,
// grown, cut or rewritten in place has another.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const struct stat& info);

// The bytes of an author name past those the editor holds, left in the stage file they were read
// from: a name of gigabytes costs no memory, and a save copies them from there.
struct NameRest {
    std::string path;
    FileIdentity source;  // the file as it was when the name was read
    std::uint64_t offset = 0;
    std::uint64_t length = 0;

    bool operator==(const NameRest&) const = default;
};

}  // namespace quorl

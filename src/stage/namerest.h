#pragma once

#include <cstdint>
#include <string>

#include "platform/fileidentity.h"

namespace quorl {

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

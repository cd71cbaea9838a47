#pragma once

#include <string>

#include "platform/fileerror.h"

namespace quorl {

// Runs an operation on the file at path: what it raises about input or output is about that file,
// unless it already names the file it is about.
template <class Operation>
decltype(auto) aboutFile(const std::string& path, Operation&& operation) {
    try {
        return operation();
    } catch (const FileError&) {
        throw;
    } catch (const IoError& error) {
        throw FileError(error, path);
    }
}

}  // namespace quorl

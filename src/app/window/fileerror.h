#pragma once

#include <string>
#include <utility>

#include "platform/ioerror.h"

namespace quorl {

// An input/output error about one file: the user's text, and the file, which the error box names
// in a line under the text.
class FileError : public IoError {
  public:
    FileError(const IoError& error, std::string path) : IoError(error), mPath(std::move(path)) {}
    const std::string& path() const { return mPath; }

  private:
    std::string mPath;
};

// Runs an operation on the file at path: what it raises about input or output is about that file.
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

#pragma once

#include <string>
#include <utility>

#include "platform/ioerror.h"

namespace quorl {

// An input/output error about one file: the user's text, and the file, which the error box names
// in a line under the text. Thrown where the file the error is about is not the one the caller
// works on (the file a long name's rest is read from, during a save to another).
class FileError : public IoError {
  public:
    FileError(const IoError& error, std::string path) : IoError(error), mPath(std::move(path)) {}
    const std::string& path() const { return mPath; }

  private:
    std::string mPath;
};

}  // namespace quorl

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "platform/readablefile.h"
#include "stage/namerest.h"

namespace quorl {

// The rest of a long author name, read again from the file it stays in, a piece at a time so that
// a name of gigabytes costs a megabyte. The file is opened, and checked to be the one the rest was
// read from, when the reader is made, and held open, so that every piece comes from that very
// file; where it is not that file, or changes before the last piece is read, throws
// IoError::nameSourceChanged(), as a FileError about that file.
class NameRestReader {
  public:
    explicit NameRestReader(const NameRest& rest);

    // Hands the rest to `piece` in order, then checks that the file is still as it was read.
    void read(const std::function<void(std::span<const std::uint8_t>)>& piece);

  private:
    NameRest mRest;
    std::optional<ReadableFile> mSource;
};

}  // namespace quorl

#pragma once

#include <array>
#include <ostream>
#include <streambuf>

namespace quorl {

// One stage file's output on its way to the tool's output: held while it is small, so that each
// file's lines go out together, and passed on a buffer at a time when it is not (a huge author
// name), so that memory stays bounded. The first failed write's error number is kept, since later
// calls would overwrite errno; nothing more is passed on after it.
class FileOutput : public std::streambuf {
  public:
    explicit FileOutput(std::ostream& out);
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    // The errno of the write to out that failed, or 0.
    int writeError() const { return mWriteError; }

  protected:
    int_type overflow(int_type c) override;
    // Passes on what is held; flushing out itself is left to the caller.
    int sync() override;

  private:
    void passOn(const char* data, std::streamsize size);

    std::ostream& mOut;
    int mWriteError = 0;
    std::array<char, 64 * 1024> mBuffer;
};

}  // namespace quorl

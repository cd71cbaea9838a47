#include "tool/fileoutput.h"

#include <cerrno>

namespace quorl {

FileOutput::FileOutput(std::ostream& out) : mOut(out) {
    setp(mBuffer.data(), mBuffer.data() + mBuffer.size());
}

void FileOutput::passOn(const char* data, std::streamsize size) {
    if (mWriteError != 0 || !mOut || size == 0) return;
    errno = 0;
    mOut.write(data, size);
    if (!mOut) mWriteError = errno != 0 ? errno : EIO;
}

FileOutput::int_type FileOutput::overflow(int_type c) {
    sync();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int FileOutput::sync() {
    passOn(pbase(), pptr() - pbase());
    setp(mBuffer.data(), mBuffer.data() + mBuffer.size());
    return 0;
}

}  // namespace quorl

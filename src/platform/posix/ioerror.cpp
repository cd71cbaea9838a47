#include "platform/ioerror.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace quorl {

IoError IoError::fromSystemErrno(int error) {
    return error == EDQUOT ? diskFull() : numbered(error);
}

std::string IoError::errnoName(int error) {
    // The C library's own words, whatever the locale: "Too many levels of symbolic links".
    const char* name = ::strerrordesc_np(error);
    if (name == nullptr || *name == '\0') return "error " + std::to_string(error);
    std::string text = name;
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace quorl

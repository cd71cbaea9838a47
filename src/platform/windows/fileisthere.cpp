#include "platform/fileisthere.h"

#include <windows.h>

#include "platform/windows/widetext.h"

namespace quorl {

bool FileIsThere(const std::string& path) {
    // A name with '*' or '?' is no file name on Windows, and is simply not there.
    const DWORD attributes = ::GetFileAttributesW(widePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

}  // namespace quorl

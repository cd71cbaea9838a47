#include "platform/fileisthere.h"

#include <sys/stat.h>

namespace quorl {

bool FileIsThere(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace quorl

#include "platform/fileextension.h"

namespace quorl {

std::string changeExtension(const std::string& path, const std::string& extension) {
    const auto nameStart = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    const bool hasExtension =
        dot != std::string::npos && (nameStart == std::string::npos || dot > nameStart);
    return (hasExtension ? path.substr(0, dot) : path) + extension;
}

}  // namespace quorl

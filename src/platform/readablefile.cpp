#include "platform/readablefile.h"

namespace quorl {

ReadableFile::ReadableFile(const std::string& path, Links links)
    : ReadableFile(*open(path, links, false)) {}

std::optional<ReadableFile> ReadableFile::openIfThere(const std::string& path, Links links) {
    const auto opened = open(path, links, true);
    if (!opened) return std::nullopt;
    return ReadableFile(*opened);
}

}  // namespace quorl

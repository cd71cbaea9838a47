#include "game/executableformat.h"

#include <cstdint>
#include <optional>
#include <span>

#include "platform/ioerror.h"
#include "platform/readablefile.h"

namespace quorl {
namespace {

constexpr std::uint64_t kNewHeaderOffset = 0x3C;  // e_lfanew in the "MZ" header
constexpr unsigned kMachineX8664 = 0x8664;

unsigned littleEndian(const unsigned char* bytes, int count) {
    unsigned value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

// False where the file ends first or cannot be read there.
bool readAt(ReadableFile& file, std::uint64_t offset, std::span<unsigned char> bytes) {
    try {
        file.seek(offset);
        return file.read(bytes) == bytes.size();
    } catch (const IoError&) {
        return false;
    }
}

ExecutableFormat formatOf(ReadableFile& file) {
    unsigned char magic[2] = {};
    if (!readAt(file, 0, magic) || magic[0] != 'M' || magic[1] != 'Z') {
        return ExecutableFormat::native;
    }
    unsigned char offset[4] = {};
    unsigned char header[6] = {};  // "PE\0\0" and the machine
    if (!readAt(file, kNewHeaderOffset, offset) || !readAt(file, littleEndian(offset, 4), header) ||
        header[0] != 'P' || header[1] != 'E' || header[2] != 0 || header[3] != 0) {
        return ExecutableFormat::windows32;
    }
    return littleEndian(header + 4, 2) == kMachineX8664 ? ExecutableFormat::windows64
                                                        : ExecutableFormat::windows32;
}

}  // namespace

ExecutableFormat executableFormat(const std::string& path) {
    std::optional<ReadableFile> file;
    try {
        file.emplace(path);
    } catch (const IoError&) {
        return ExecutableFormat::native;  // what cannot be opened is started as it stands
    }
    return formatOf(*file);
}

}  // namespace quorl

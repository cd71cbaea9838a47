#include "game/executableformat.h"

#include <cstdint>
#include <fstream>

namespace quorl {
namespace {

constexpr std::streamoff kNewHeaderOffset = 0x3C;  // e_lfanew in the "MZ" header
constexpr unsigned kMachineX8664 = 0x8664;

unsigned littleEndian(const unsigned char* bytes, int count) {
    unsigned value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

bool readAt(std::ifstream& file, std::streamoff offset, unsigned char* bytes, std::streamsize n) {
    return static_cast<bool>(file.seekg(offset).read(reinterpret_cast<char*>(bytes), n));
}

}  // namespace

ExecutableFormat executableFormat(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char magic[2] = {};
    if (!readAt(file, 0, magic, 2) || magic[0] != 'M' || magic[1] != 'Z') {
        return ExecutableFormat::native;
    }
    unsigned char offset[4] = {};
    unsigned char header[6] = {};  // "PE\0\0" and the machine
    if (!readAt(file, kNewHeaderOffset, offset, 4) ||
        !readAt(file, littleEndian(offset, 4), header, 6) || header[0] != 'P' || header[1] != 'E' ||
        header[2] != 0 || header[3] != 0) {
        return ExecutableFormat::windows32;
    }
    return littleEndian(header + 4, 2) == kMachineX8664 ? ExecutableFormat::windows64
                                                        : ExecutableFormat::windows32;
}

}  // namespace quorl

#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace quorl {

constexpr std::uint16_t kMachineI386 = 0x014C;
constexpr std::uint16_t kMachineX8664 = 0x8664;

// The head of a Windows program: an "MZ" header whose e_lfanew points at "PE\0\0", the machine
// field and the start of a file header.
inline std::string windowsProgramBytes(std::uint16_t machine) {
    std::string bytes(0x40, '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    bytes[0x3C] = 0x40;
    bytes += std::string("PE\0\0", 4);
    bytes += static_cast<char>(machine & 0xFF);
    bytes += static_cast<char>(machine >> 8);
    bytes += std::string(18, '\0');
    return bytes;
}

inline void writeFile(const std::string& path, const std::string& bytes, mode_t mode = 0644) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    ::chmod(path.c_str(), mode);
}

// Debian's Wine under root: the wine script (script: its text) in root/usr/bin, the 64-bit loader
// in root/usr/lib/wine, and the 32-bit loader beside it when with32Bit. Gives the script's folder.
inline std::string plantDebianWine(const std::string& root, bool with32Bit,
                                   const std::string& script = "#!/bin/sh -e\n") {
    writeFile(root + "/usr/bin/wine", script, 0755);
    writeFile(root + "/usr/lib/wine/wine64",
              "\x7f"
              "ELF\x02",
              0755);
    if (with32Bit)
        writeFile(root + "/usr/lib/wine/wine",
                  "\x7f"
                  "ELF\x01",
                  0755);
    return root + "/usr/bin";
}

}  // namespace quorl

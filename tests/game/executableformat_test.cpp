#include "game/executableformat.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../support/winefixtures.h"

namespace quorl {
namespace {

TEST(ExecutableFormat, ComesFromTheMzAndPeHeaders) {
    const std::string pe32 = windowsProgramBytes(kMachineI386);
    const std::string pe64 = windowsProgramBytes(kMachineX8664);
    // e_lfanew beyond the first 256 bytes, past a 32-bit header where a 64-byte one would end.
    std::string farHeader = pe32;
    farHeader.replace(0x3C, 2, "\x10\x01", 2);
    farHeader.resize(0x110, '\0');
    farHeader += pe64.substr(0x40);
    std::string notPe = pe64;
    notPe[0x41] = 'X';
    struct Row {
        const char* name;
        std::string bytes;
        ExecutableFormat format;
    };
    const Row rows[] = {
        {"PE32 for i386", pe32, ExecutableFormat::windows32},
        {"PE32+ for x86-64", pe64, ExecutableFormat::windows64},
        {"a header far into the file", farHeader, ExecutableFormat::windows64},
        {"PE32+ for another machine (ARM64)", windowsProgramBytes(0xAA64),
         ExecutableFormat::windows32},
        {"cut short in the machine field", pe64.substr(0, 0x45), ExecutableFormat::windows32},
        {"cut short before e_lfanew", pe64.substr(0, 0x3D), ExecutableFormat::windows32},
        {"just MZ", "MZ", ExecutableFormat::windows32},
        {"e_lfanew beyond the end", pe64.substr(0, 0x3C) + "\xff\xff\xff\x7f",
         ExecutableFormat::windows32},
        {"no PE signature (a DOS program)", notPe, ExecutableFormat::windows32},
        {"not MZ: a script", "#!/bin/sh\n", ExecutableFormat::native},
        {"not MZ: an ELF program",
         "\x7f"
         "ELF\x02\x01\x01",
         ExecutableFormat::native},
        {"not MZ: lower case", "mz" + pe64.substr(2), ExecutableFormat::native},
        {"empty", "", ExecutableFormat::native},
    };
    const QTemporaryDir scratch;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = scratch.path().toStdString() + "/game.exe";
        writeFile(path, row.bytes);
        EXPECT_EQ(executableFormat(path), row.format);
    }
    EXPECT_EQ(executableFormat(scratch.path().toStdString() + "/none.exe"),
              ExecutableFormat::native);
}

}  // namespace
}  // namespace quorl

#pragma once

#include <string>

namespace quorl {

enum class ExecutableFormat {
    native,     // a program of this system
    windows32,  // a Windows program that only a 32-bit Wine runs
    windows64,  // a 64-bit Windows program (x86-64)
};

// The format of the program at path, from its headers: "MZ" makes it a Windows program, and the
// machine field of its "PE\0\0" header tells x86-64 from the rest. Every other "MZ" file (i386, a
// 16-bit or DOS program, a header cut short) counts as 32-bit, as only a 32-bit Wine could run it.
ExecutableFormat executableFormat(const std::string& path);

}  // namespace quorl

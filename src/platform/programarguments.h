#pragma once

#include <string>
#include <vector>

namespace quorl {

// The program's command-line arguments, its own name first: here the bytes as given; on Windows
// the UTF-16 command line (never the ANSI one) as UTF-8.
std::vector<std::string> programArguments(int argc, const char* const* argv);

}  // namespace quorl

#include "platform/programarguments.h"

namespace quorl {

std::vector<std::string> programArguments(int argc, const char* const* argv) {
    return std::vector<std::string>(argv, argv + argc);
}

}  // namespace quorl

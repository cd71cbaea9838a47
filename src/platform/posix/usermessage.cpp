#include "platform/usermessage.h"

#include <cstdio>

namespace quorl {

void tellUser(const std::string& line, const std::string&, const std::string&, MessageKind kind) {
    std::FILE* out = kind == MessageKind::problem ? stderr : stdout;
    std::fputs((line + '\n').c_str(), out);
    std::fflush(out);
}

}  // namespace quorl

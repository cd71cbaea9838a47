#include "tool/exitstatus.h"

namespace quorl {

void reportFailure(std::ostream& err, std::string_view path, std::string_view text) {
    err << "quorl-stage: " << path << ": " << text << '\n';
}

}  // namespace quorl

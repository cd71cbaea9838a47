#include "platform/statefolder.h"

#include <cstdlib>

namespace quorl {
namespace {

bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

}  // namespace

std::string editorStateFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (isAbsolute(state)) return std::string(state) + "/quorl-editor/";
    const char* home = std::getenv("HOME");
    if (isAbsolute(home)) return std::string(home) + "/.local/state/quorl-editor/";
    return {};
}

}  // namespace quorl

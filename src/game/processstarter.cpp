#include "game/processstarter.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace quorl {
namespace {

// execv()'s argument vector: the program, then each argument, then a null pointer. execv() does
// not write through the pointers; its signature only predates const.
std::vector<char*> argumentVector(const std::string& program,
                                  const std::vector<std::string>& arguments) {
    std::vector<char*> vector;
    vector.reserve(arguments.size() + 2);
    vector.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        vector.push_back(const_cast<char*>(argument.c_str()));
    }
    vector.push_back(nullptr);
    return vector;
}

// The grandchild, between fork and exec: async-signal-safe calls only. The game keeps the
// standard streams and none of the editor's other descriptors; a kernel without close_range
// leaves them to their close-on-exec flags.
[[noreturn]] void becomeProgram(const char* program, char* const argv[]) {
    ::close_range(3, ~0U, 0);
    ::execv(program, argv);
    ::_exit(127);
}

}  // namespace

void DetachedProcessStarter::startDetached(const std::string& program,
                                           const std::vector<std::string>& arguments) {
    // Not QProcess: it takes text only, and a file name may be bytes that are not valid UTF-8.
    const std::vector<char*> argv = argumentVector(program, arguments);
    const pid_t child = ::fork();
    if (child < 0) return;
    if (child == 0) {
        // The child only hands the game to the system: in a session of its own, the game is
        // orphaned at once and adopted by init, which reaps it. _Fork(), unlike fork(), is
        // async-signal-safe.
        ::setsid();
        if (::_Fork() == 0) becomeProgram(argv[0], argv.data());
        ::_exit(0);
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace quorl

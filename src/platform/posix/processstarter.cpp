#include "platform/processstarter.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace quorl {
namespace {

// execve()'s vectors end in a null pointer. execve() does not write through the pointers; its
// signature only predates const.
std::vector<char*> nullTerminated(const std::vector<std::string>& strings) {
    std::vector<char*> vector;
    vector.reserve(strings.size() + 1);
    for (const std::string& string : strings) vector.push_back(const_cast<char*>(string.c_str()));
    vector.push_back(nullptr);
    return vector;
}

std::string_view variableName(std::string_view entry) {
    return entry.substr(0, entry.find('='));
}

// The editor's environment with the call's entries in place of those of the same name. Built
// before the fork: the child may not allocate.
std::vector<std::string> environmentFor(const ProcessCall& call) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view name = variableName(*entry);
        bool replaced = false;
        for (const std::string& own : call.environment) replaced |= variableName(own) == name;
        if (!replaced) entries.emplace_back(*entry);
    }
    entries.insert(entries.end(), call.environment.begin(), call.environment.end());
    return entries;
}

// The grandchild, between fork and exec: async-signal-safe calls only. The game keeps the
// standard streams and none of the editor's other descriptors; a kernel without close_range
// leaves them to their close-on-exec flags.
[[noreturn]] void becomeProgram(const char* folder, char* const argv[], char* const envp[]) {
    if (*folder != '\0' && ::chdir(folder) != 0) ::_exit(127);
    ::close_range(3, ~0U, 0);
    ::execve(argv[0], argv, envp);
    ::_exit(127);
}

}  // namespace

void DetachedProcessStarter::startDetached(const ProcessCall& call) {
    // Not QProcess: it takes text only, and a file name may be bytes that are not valid UTF-8.
    std::vector<std::string> arguments{call.program};
    arguments.insert(arguments.end(), call.arguments.begin(), call.arguments.end());
    const std::vector<char*> argv = nullTerminated(arguments);
    const std::vector<std::string> environment = environmentFor(call);
    const std::vector<char*> envp = nullTerminated(environment);
    const pid_t child = ::fork();
    if (child < 0) return;
    if (child == 0) {
        // The child only hands the game to the system: in a session of its own, the game is
        // orphaned at once and adopted by init, which reaps it. _Fork(), unlike fork(), is
        // async-signal-safe.
        ::setsid();
        if (::_Fork() == 0) becomeProgram(call.workingFolder.c_str(), argv.data(), envp.data());
        ::_exit(0);
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace quorl

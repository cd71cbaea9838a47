#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace quorl {

// Runs body in a child process and hands back what it returned, so that the child can change its
// user or its limits without touching the test process; "child failed" when it did not end well.
inline std::string runInChild(const std::function<std::string()>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return "pipe failed";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const std::string result = body();
        const bool sent = ::write(fds[1], result.data(), result.size()) == ssize_t(result.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(fds[1]);
    std::string result;
    char buffer[256];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, std::size_t(got));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : "child failed";
}

// Root may read and write anything, so permission cases run as nobody in a child when the test
// runs as root.
constexpr uid_t kNobody = 65534;

inline std::string runAsOrdinaryUser(const std::function<std::string()>& body) {
    if (::geteuid() != 0) return body();
    return runInChild([&] {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) return std::string("setuid failed");
        return body();
    });
}

}  // namespace quorl

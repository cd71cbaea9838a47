#include "platform/peeruser.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "../../support/scratchfolder.h"

namespace quorl {
namespace {

constexpr uid_t kNobody = 65534;

// Connects to the socket at path, as another user when `as` is not this process's, and keeps the
// connection open until the parent has looked at it (it closes its end of the pipe).
pid_t connectFromChild(const std::string& path, uid_t as, const int (&pipe)[2]) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::close(pipe[1]);
    const int wait = pipe[0];
    if (as != ::geteuid() && (::setgid(as) != 0 || ::setuid(as) != 0)) ::_exit(2);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ::_exit(3);
    char byte;
    while (::read(wait, &byte, 1) > 0) {
    }
    ::_exit(0);
}

TEST(PeerUser, OnlyAPeerOfThisUserCounts) {
    if (::geteuid() != 0) GTEST_SKIP() << "a peer of another user needs root to start";
    ScratchFolder folder("peeruser_test");
    const std::string path = folder.path() + "/socket";
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::chmod(path.c_str(), 0777);
    ASSERT_EQ(::listen(server, 2), 0);
    struct Row {
        const char* name;
        uid_t user;
        bool same;
    };
    for (const Row& row : {Row{"this user", ::geteuid(), true}, Row{"nobody", kNobody, false}}) {
        SCOPED_TRACE(row.name);
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = connectFromChild(path, row.user, pipe);
        ::close(pipe[0]);
        // Bounded, so that a child that could not connect fails the test rather than hangs it.
        pollfd waiting{server, POLLIN, 0};
        ASSERT_EQ(::poll(&waiting, 1, 10000), 1);
        const int connection = ::accept(server, nullptr, nullptr);
        ASSERT_GE(connection, 0);
        EXPECT_EQ(peerIsSameUser(connection), row.same);
        ::close(pipe[1]);
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
        ::close(connection);
    }
    ::close(server);
    EXPECT_FALSE(peerIsSameUser(-1));
}

}  // namespace
}  // namespace quorl

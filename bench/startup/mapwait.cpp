#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

// Starts a program and blocks on the X server's word that one of its windows was mapped, so the
// figure carries no polling interval: mapwait PROGRAM prints the milliseconds from the start to
// the map, and the program's VmRSS in kB two seconds later, then ends the program.

namespace quorl {
namespace {

using Clock = std::chrono::steady_clock;

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// User and system time so far, from the fields after the program's name, which may hold blanks.
long cpuMilliseconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return -1;
    std::istringstream fields(line.substr(nameEnd + 2));
    std::string field;
    // State is the third field of the line, user and system time the fourteenth and fifteenth.
    for (int skipped = 3; skipped < 14; ++skipped) fields >> field;
    long user = 0;
    long system = 0;
    if (!(fields >> user >> system)) return -1;
    return (user + system) * 1000 / ::sysconf(_SC_CLK_TCK);
}

// Without a window manager a program's own windows are the root's children: their map is the
// only one the root reports once the program runs.
int measure(char** program) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwait: no X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root,
                                                                       XCB_CW_EVENT_MASK, &mask));
    const Clock::time_point started = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execv(program[0], program);
        ::_exit(127);
    }
    for (;;) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            xcb_wait_for_event(connection), &std::free);
        if (!event) {
            std::fprintf(stderr, "mapwait: the X connection ended\n");
            ::kill(pid, SIGKILL);
            return 1;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) break;
    }
    const auto mapped = Clock::now();
    const long cpuAtMap = cpuMilliseconds(pid);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long rss = residentKilobytes(pid);
    const long idleCpu = cpuMilliseconds(pid) - cpuAtMap;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    std::printf(
        "%lld %ld %ld\n",
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(mapped - started).count()),
        rss, idleCpu);
    return rss < 0 || cpuAtMap < 0 ? 1 : 0;
}

}  // namespace
}  // namespace quorl

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: mapwait PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    return quorl::measure(argv + 1);
}

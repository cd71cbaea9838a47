#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

// Starts a program and blocks on the X server's word that one of its windows was mapped, and then
// that the program drew into it, so the figures carry no polling interval: mapwait PROGRAM prints
// the milliseconds from the start to the map, the program's VmRSS in kB two seconds later, the CPU
// milliseconds it used in those two seconds, the milliseconds from the start to its first drawing
// in the mapped window (-1 if it drew nothing then) and the CPU milliseconds it used up to the
// map, then ends the program.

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

// Time on a processor so far, summed over the program's threads, to the microsecond: the
// scheduler's count, where the system's tick count moves in steps of 10 ms.
long cpuMilliseconds(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    long long nanoseconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpu = 0;
        if (schedstat >> onCpu) nanoseconds += onCpu;
    }
    return error ? -1 : static_cast<long>(nanoseconds / 1'000'000);
}

using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

// The next event, or none once the deadline has passed or the connection ended.
Event nextEvent(xcb_connection_t* connection, Clock::time_point deadline) {
    for (;;) {
        if (xcb_generic_event_t* queued = xcb_poll_for_event(connection)) {
            return {queued, &std::free};
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection)) return {nullptr, &std::free};
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        ::poll(&readable, 1, static_cast<int>(left.count()));
    }
}

long millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count());
}

// Without a window manager a program's own windows are the root's children: their map is the
// only one the root reports once the program runs. Each is watched for drawing from its creation,
// before the program can map it, let alone draw.
int measure(char** program) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwait: no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "mapwait: the X server has no DAMAGE extension\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(
        connection,
        xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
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
    xcb_window_t mappedWindow = XCB_NONE;
    for (;;) {
        const Event event(xcb_wait_for_event(connection), &std::free);
        if (!event) {
            std::fprintf(stderr, "mapwait: the X connection ended\n");
            ::kill(pid, SIGKILL);
            return 1;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
            xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
        } else if (type == XCB_MAP_NOTIFY) {
            mappedWindow = reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
            break;
        }
    }
    const auto mapped = Clock::now();
    const long cpuAtMap = cpuMilliseconds(pid);
    const auto measured = mapped + std::chrono::seconds(2);
    long drawnMs = -1;
    while (const Event event = nextEvent(connection, measured)) {
        const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
        if ((event->response_type & 0x7f) == damage->first_event + XCB_DAMAGE_NOTIFY &&
            drawn->drawable == mappedWindow) {
            drawnMs = millisecondsBetween(started, Clock::now());
            break;
        }
    }
    std::this_thread::sleep_until(measured);
    const long rss = residentKilobytes(pid);
    const long idleCpu = cpuMilliseconds(pid) - cpuAtMap;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    xcb_disconnect(connection);
    std::printf("%ld %ld %ld %ld %ld\n", millisecondsBetween(started, mapped), rss, idleCpu,
                drawnMs, cpuAtMap);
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

// Times a program's launch to its first window mapped on the X server, as the
// server sees it: it watches the root window for a map, so no polling stands
// between the map and the clock. Then, half a second later, the program's
// peak memory. Prints "milliseconds kilobytes"; exit 1 when no window maps
// within ten seconds or the program ends first.
//   launch_timer PROGRAM [ARGUMENT...]
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// Asks the server to report every window mapped at the top level.
bool WatchRoot(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const auto cookie =
        xcb_change_window_attributes_checked(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
        xcb_request_check(connection, cookie), &std::free);
    return !error;
}

// Waits for a top-level map until the deadline, or until the program ends.
bool WaitForMap(xcb_connection_t* connection, pid_t program, Clock::time_point deadline) {
    pollfd server{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event{
            xcb_poll_for_event(connection), &std::free}) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                return true;
            }
        }
        if (xcb_connection_has_error(connection) || waitpid(program, nullptr, WNOHANG) == program) {
            return false;
        }
        ::poll(&server, 1, 10);
    }
    return false;
}

long PeakKilobytes(pid_t program) {
    std::ifstream status("/proc/" + std::to_string(program) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atol(line.c_str() + 6);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: launch_timer PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const Connection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()) || !WatchRoot(connection.get())) {
        std::fputs("launch_timer: cannot watch the X server's root window\n", stderr);
        return 1;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t program = 0;
    const auto start = Clock::now();
    const int failed = posix_spawn(&program, argv[1], &files, nullptr, argv + 1, environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        std::fprintf(stderr, "launch_timer: cannot start %s\n", argv[1]);
        return 1;
    }
    const bool mapped = WaitForMap(connection.get(), program, start + std::chrono::seconds(10));
    const auto end = Clock::now();
    if (mapped) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    const long peak = mapped ? PeakKilobytes(program) : 0;
    ::kill(program, SIGTERM);
    ::waitpid(program, nullptr, 0);
    if (!mapped) {
        std::fprintf(stderr, "launch_timer: no window from %s\n", argv[1]);
        return 1;
    }
    std::printf("%.1f %ld\n", std::chrono::duration<double, std::milli>(end - start).count(), peak);
    return 0;
}

// Times a program's launch as the X server sees it: to its first window
// mapped, and to the first frame drawn into a window of it (the server's
// damage report). It watches the root window, so no polling stands between
// either and the clock. Then, half a second later, the program's peak memory.
// Prints "map-milliseconds frame-milliseconds kilobytes"; exit 1 when nothing
// is drawn within ten seconds or the program ends first.
//   launch_timer PROGRAM [ARGUMENT...]
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

struct Launch {
    std::optional<Clock::time_point> mapped;
    std::optional<Clock::time_point> drawn;
};

// Asks the server to report every window made and mapped at the top level,
// and makes ready to be told of what is drawn into them.
std::optional<std::uint8_t> Watch(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        return std::nullopt;
    }
    const Reply<xcb_damage_query_version_reply_t> version(
        xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr),
        &std::free);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const Reply<xcb_generic_error_t> error(
        xcb_request_check(connection, xcb_change_window_attributes_checked(connection, screen->root,
                                                                           XCB_CW_EVENT_MASK, &mask)),
        &std::free);
    if (!version || error) {
        return std::nullopt;
    }
    return damage->first_event;
}

// Follows the program's windows until something is drawn into one, until the
// deadline, or until the program ends.
Launch Follow(xcb_connection_t* connection, std::uint8_t damageEvent, pid_t program,
              Clock::time_point deadline) {
    Launch launch;
    pollfd server{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (!launch.drawn && Clock::now() < deadline) {
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection), &std::free}) {
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Told of every frame drawn into the window from now on.
                const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection);
            } else if (type == XCB_MAP_NOTIFY && !launch.mapped) {
                launch.mapped = Clock::now();
            } else if (type == damageEvent + XCB_DAMAGE_NOTIFY && launch.mapped && !launch.drawn) {
                launch.drawn = Clock::now();
            }
        }
        if (xcb_connection_has_error(connection) || waitpid(program, nullptr, WNOHANG) == program) {
            break;
        }
        ::poll(&server, 1, 10);
    }
    return launch;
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

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: launch_timer PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const Connection connection(xcb_connect(nullptr, nullptr));
    const std::optional<std::uint8_t> damageEvent =
        xcb_connection_has_error(connection.get()) ? std::nullopt : Watch(connection.get());
    if (!damageEvent) {
        std::fputs("launch_timer: cannot watch the X server's windows (no DAMAGE extension?)\n", stderr);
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
    const Launch launch = Follow(connection.get(), *damageEvent, program, start + std::chrono::seconds(10));
    if (launch.drawn) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    const long peak = launch.drawn ? PeakKilobytes(program) : 0;
    ::kill(program, SIGTERM);
    ::waitpid(program, nullptr, 0);
    if (!launch.drawn) {
        std::fprintf(stderr, "launch_timer: no window drawn by %s\n", argv[1]);
        return 1;
    }
    std::printf("%.1f %.1f %ld\n", Milliseconds(*launch.mapped - start), Milliseconds(*launch.drawn - start),
                peak);
    return 0;
}

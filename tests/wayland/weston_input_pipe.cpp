// A weston module for the Wayland tests. Weston's headless backend has no
// input devices at all, so a game on it could never be played; this module
// gives the compositor one seat with a mouse and a keyboard and drives them
// from the lines written into a named pipe, so that a test plays the game as
// a player would: through the compositor, which picks the surface under the
// pointer, activates the window and sends the client real Wayland events.
//
//   weston --modules=/path/to/weston_input_pipe.so ...
//   with ROULETTE_WESTON_INPUT=/path/to/fifo, which the module creates;
//   each line is one of
//     move X Y    move the pointer to X, Y (the compositor's logical
//                 coordinates, as the desktop lays windows out)
//     click X Y   move it there and click the left button
//     key CODE    press and release the key of that Linux input code

extern "C" {
#include <libweston/libweston.h>
}

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// libweston exports these for its own backends but does not install the
// header that declares them (libweston/backend.h); the signatures are those
// of libweston 10, the one the package links.
extern "C" {
void weston_seat_init(struct weston_seat* seat, struct weston_compositor* compositor, const char* name);
void weston_seat_release(struct weston_seat* seat);
int weston_seat_init_pointer(struct weston_seat* seat);
int weston_seat_init_keyboard(struct weston_seat* seat, struct xkb_keymap* keymap);
void notify_motion_absolute(struct weston_seat* seat, const struct timespec* time, double x, double y);
void notify_button(struct weston_seat* seat, const struct timespec* time, int32_t button,
                   enum wl_pointer_button_state state);
void notify_pointer_frame(struct weston_seat* seat);
void notify_key(struct weston_seat* seat, const struct timespec* time, uint32_t key,
                enum wl_keyboard_key_state state, enum weston_key_state_update update);
}

namespace {

struct InputPipe;

// Told when the compositor is destroyed; the listener comes first, so the
// compositor's pointer to it is a pointer to the whole.
struct CompositorGone {
    wl_listener listener{};
    InputPipe* input = nullptr;
};

// The seat and the pipe, for as long as the compositor runs.
struct InputPipe {
    struct weston_seat seat {};
    bool seatMade = false;
    int fd = -1;
    wl_event_source* source = nullptr;
    CompositorGone gone;
    std::string pending; // what has come in past the last whole line

    InputPipe() = default;
    InputPipe(const InputPipe&) = delete;
    InputPipe& operator=(const InputPipe&) = delete;
    ~InputPipe() {
        if (source) {
            wl_event_source_remove(source);
        }
        if (fd >= 0) {
            close(fd);
        }
        if (seatMade) {
            weston_seat_release(&seat);
        }
    }
};

timespec Now() {
    timespec now{};
    weston_compositor_get_time(&now);
    return now;
}

void Move(weston_seat& seat, double x, double y) {
    const timespec now = Now();
    notify_motion_absolute(&seat, &now, x, y);
    notify_pointer_frame(&seat);
}

void Click(weston_seat& seat, double x, double y) {
    Move(seat, x, y);
    const timespec now = Now();
    notify_button(&seat, &now, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
    notify_pointer_frame(&seat);
    notify_button(&seat, &now, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    notify_pointer_frame(&seat);
}

void Key(weston_seat& seat, uint32_t code) {
    const timespec now = Now();
    notify_key(&seat, &now, code, WL_KEYBOARD_KEY_STATE_PRESSED, STATE_UPDATE_AUTOMATIC);
    notify_key(&seat, &now, code, WL_KEYBOARD_KEY_STATE_RELEASED, STATE_UPDATE_AUTOMATIC);
}

void Run(InputPipe& input, const std::string& line) {
    double x = 0, y = 0;
    unsigned code = 0;
    if (std::sscanf(line.c_str(), "move %lf %lf", &x, &y) == 2) {
        Move(input.seat, x, y);
    } else if (std::sscanf(line.c_str(), "click %lf %lf", &x, &y) == 2) {
        Click(input.seat, x, y);
    } else if (std::sscanf(line.c_str(), "key %u", &code) == 1) {
        Key(input.seat, code);
    } else {
        weston_log("input pipe: not understood: %s\n", line.c_str());
    }
}

int OnReadable(int fd, uint32_t, void* data) {
    auto& input = *static_cast<InputPipe*>(data);
    char buffer[512];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) {
        return 0;
    }
    input.pending.append(buffer, static_cast<std::size_t>(got));
    for (std::size_t end; (end = input.pending.find('\n')) != std::string::npos;) {
        Run(input, input.pending.substr(0, end));
        input.pending.erase(0, end + 1);
    }
    return 0;
}

} // namespace

extern "C" WL_EXPORT int wet_module_init(struct weston_compositor* compositor, int*, char*[]) {
    const char* path = std::getenv("ROULETTE_WESTON_INPUT");
    if (!path || !*path) {
        weston_log("input pipe: ROULETTE_WESTON_INPUT names no pipe\n");
        return -1;
    }
    if (mkfifo(path, 0600) != 0 && errno != EEXIST) {
        weston_log("input pipe: cannot make %s: %s\n", path, std::strerror(errno));
        return -1;
    }
    // Opened for writing too, so that the pipe never reads as closed between
    // the test's writers.
    const int fd = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        weston_log("input pipe: cannot open %s: %s\n", path, std::strerror(errno));
        return -1;
    }
    auto input = std::make_unique<InputPipe>();
    input->fd = fd;
    weston_seat_init(&input->seat, compositor, "default");
    input->seatMade = true;
    if (weston_seat_init_pointer(&input->seat) < 0 || weston_seat_init_keyboard(&input->seat, nullptr) < 0) {
        weston_log("input pipe: cannot give the seat a mouse and a keyboard\n");
        return -1;
    }
    input->source = wl_event_loop_add_fd(wl_display_get_event_loop(compositor->wl_display), fd,
                                         WL_EVENT_READABLE, OnReadable, input.get());
    // From here the compositor owns it, and frees it when it is destroyed.
    input->gone.input = input.get();
    input->gone.listener.notify = [](wl_listener* listener, void*) {
        const std::unique_ptr<InputPipe> owned(reinterpret_cast<CompositorGone*>(listener)->input);
        wl_list_remove(&listener->link);
    };
    wl_signal_add(&compositor->destroy_signal, &input.release()->gone.listener);
    weston_log("input pipe: a mouse and a keyboard read from %s\n", path);
    return 0;
}

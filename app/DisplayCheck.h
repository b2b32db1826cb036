#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Whether the game has a display to open its window on. Left to find out by
// itself, Qt aborts where there is none, with a long message about
// reinstalling the application; the game says instead what it looked at.

// The value of an environment variable, empty when it is not set.
using ReadVariable = std::function<std::string(const char* name)>;
using PathExists = std::function<bool(const std::string& path)>;

// True when nothing names a display: no -display among Qt's arguments, and
// neither DISPLAY nor WAYLAND_DISPLAY (nor WAYLAND_SOCKET, nor the Wayland
// socket that is found without them, wayland-0 in XDG_RUNTIME_DIR). Never
// true where a platform was chosen (-platform, QT_QPA_PLATFORM): that one may
// need no display (offscreen) and is left to say for itself what it lacks.
bool NoDisplayFound(const std::vector<std::string>& toolkitArguments, const ReadVariable& variable,
                    const PathExists& exists);

// Whether something answers where a display is reached: an X server at a
// display name (":0", "host:1.0"), a Wayland compositor at a socket's path.
struct DisplayProbes {
    std::function<bool(const std::string& display)> xServerAnswers;
    std::function<bool(const std::string& path)> compositorAnswers;
};

// Where displays are named but none answers, Qt aborts with the same long
// message. This tries each display Qt may open the window on, as Qt would
// reach it: the X display of -display or DISPLAY; the Wayland socket of
// WAYLAND_DISPLAY, or wayland-0, in XDG_RUNTIME_DIR (or the path it names).
// Where a platform is chosen, only its own displays count. When none of them
// answers: the name to report, the first named in the order Qt tries them
// (Wayland first where WAYLAND_DISPLAY is set), or empty when none was named.
// Nothing when one answers, a Wayland socket was handed over (WAYLAND_SOCKET),
// or a platform was chosen that needs no display of these two kinds.
std::optional<std::string> UnansweredDisplay(const std::vector<std::string>& toolkitArguments,
                                             const ReadVariable& variable, const DisplayProbes& probes);

// The line for standard error when no display is found, in the language of
// the translation installed in the application.
std::string NoDisplayText();

// The line for standard error when the display named does not answer.
std::string CannotOpenDisplayText(const std::string& display);
